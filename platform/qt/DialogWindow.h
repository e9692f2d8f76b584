#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "platform/DialogHost.h"
#include "platform/qt/LayeredWindow.h"

class QEventLoop;

namespace platform {

// The widget of a dialog: it builds the template's controls and hands the dialog its hooks'
// events.
class DialogWindow : public QWidget, public DialogHost {
    Q_OBJECT

public:
    DialogWindow(DialogHooks& hooks, const DialogTemplate& dialogTemplate);

    void createWindow(Control parent) override;
    bool created() const override { return m_created; }
    void showCentred() override;
    int waitForEnd();
    void endModal(int result) override;

    Control control(int id) const override;
    Control windowControl() const override;
    void focusAsByTab(Control control) override;
    void focusWindow() override;

    bool isMinimised() const override { return isMinimized(); }
    // Qt's coordinates are device-independent pixels; the painting scales them.
    int scaled(int length) const override { return length; }
    void setColourKey(Colour key) override;
    void setRoundRectRegion(Rect rect, Size ellipse) override;
    void colourControlsBlackOnWhite() override;
    // Qt's implicit grab of a pressed button already keeps the moves and the release coming.
    void capturePointer() override {}
    void releasePointer() override {}
    bool startSystemMove() override;
    void moveWindow(Rect screenRect) override;

    qt::LayeredWindow& layered() { return m_layered; }

    // The host of the dialog that owns `widget`, if any.
    static DialogWindow* owning(QWidget* widget);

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

    qt::LayeredWindow m_layered{*this};
    std::map<int, QWidget*> m_controls;
    bool m_created = false;
    QEventLoop* m_modalRun = nullptr;
};

} // namespace platform
