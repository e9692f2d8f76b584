#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/LayeredWindow.h"

class QEventLoop;

namespace platform {

// The widget of a dialog: it builds the template's controls and hands the dialog its hooks'
// events.
class DialogHost : public QWidget {
    Q_OBJECT

public:
    explicit DialogHost(Dialog& dialog);

    // Creates the controls, makes this widget a child of `parent` (none: a top-level window)
    // and runs the initialisation.
    void create(QWidget* parent);
    bool created() const { return m_created; }

    int runModal();
    void endModal(int result);
    void takeFocus();

    QWidget* control(int id) const;
    Dialog& dialog() const { return m_dialog; }
    qt::LayeredWindow& layered() { return m_layered; }

    // The host of the dialog that owns `widget`, if any.
    static DialogHost* owning(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* makeControl(const ControlTemplate& control);
    void watchKeysOf(QWidget* widget);

    Dialog& m_dialog;
    qt::LayeredWindow m_layered{*this};
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_controlsInOrder;
    bool m_created = false;
    QEventLoop* m_modalRun = nullptr;
};

} // namespace platform
