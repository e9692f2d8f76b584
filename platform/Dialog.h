#pragma once

#include <QFont>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"

class QKeyEvent;

namespace platform {

// A dialog built from a template table. The object exists before its controls do: the
// controls are made, and the dialog initialised once, when its window is created.
class Dialog : public QWidget {
    Q_OBJECT

public:
    explicit Dialog(const DialogTemplate& dialogTemplate);

    // Creates the controls as children of this widget, reparents it under `parent` (none:
    // a top-level window) and runs the initialisation.
    void createWindow(QWidget* parent);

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

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchKeysOf(QWidget* widget);
    void focusFirstTabStop();

    const DialogTemplate& m_template;
    QFont m_font;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_controlsInOrder;
};

} // namespace platform
