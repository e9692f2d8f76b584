#pragma once

#include <QFont>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"

class QEventLoop;
class QKeyEvent;

namespace platform {

// A dialog built from a template table. The object exists before its controls do: the
// controls are made, and the dialog initialised once, when its window is created.
class Dialog : public QWidget {
    Q_OBJECT

public:
    enum Result { Ok = 1, Cancel = 2 };

    explicit Dialog(const DialogTemplate& dialogTemplate);

    // Creates the controls as children of this widget, reparents it under `parent` (none:
    // a top-level window) and runs the initialisation.
    void createWindow(QWidget* parent);

    // Creates the window as a top-level one if it does not exist yet, shows it centred on the
    // primary screen and runs until endDialog; answers endDialog's result.
    int doModal();
    // Hides the window and ends a modal run with `result`.
    void endDialog(int result);

    // The focus to the first enabled tab stop, or to the dialog itself when it has none.
    void takeFocus();

    // Write: members to fields. Read: fields to members; false when a field was refused.
    bool updateData(DataExchange::Direction direction);

    QWidget* control(int id) const;
    template <class Widget> Widget* control(int id) const
    {
        return qobject_cast<Widget*>(control(id));
    }

    int templateId() const { return m_template.id; }
    const QFont& dialogFont() const { return m_font; }

protected:
    // Runs the writing exchange; true asks for the focus on the first tab stop.
    virtual bool onInitDialog();
    virtual void doDataExchange(DataExchange& exchange);
    // Sees every key press of the dialog and its controls before they do; true consumes it.
    virtual bool preTranslateKeyPress(const QKeyEvent& event);
    // The Cancel command, also what a request to close the window gives.
    virtual void onCancel();
    // Makes the widget for one control of the template; a dialog may put a class of its own
    // in a control's place.
    virtual QWidget* makeControl(const ControlTemplate& control, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void watchKeysOf(QWidget* widget);

    const DialogTemplate& m_template;
    QFont m_font;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_controlsInOrder;
    bool m_created = false;
    QEventLoop* m_modalRun = nullptr;
};

} // namespace platform
