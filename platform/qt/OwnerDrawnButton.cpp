/*
 * Lets an owner paint a dialog's push button, by means of an event filter on the Qt widget.
 * subclass() finds the button and installs the filter; from then on paint events end in the
 * owner's draw(), while enter, leave and loss of focus are reported to the owner and still reach
 * the button. subclass() has to come before setToolTip(), which uses the control without a test.
 */
#include "platform/OwnerDrawnButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>

#include "platform/Dialog.h"
#include "platform/Painter.h"
#include "platform/qt/Native.h"
#include "platform/qt/NativePainter.h"

namespace platform {

// Takes the button's painting and its pointer and focus events before the button sees them.
class ButtonHook : public QObject {
public:
    ButtonHook(OwnerDrawnButton& owner, QPushButton& button) : m_owner(owner), m_button(button) {
        m_button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_button)
            return false;
        switch (event->type()) {
        case QEvent::Paint:
            paint();
            // True ends the event here, so QPushButton does not draw its own face as well.
            return true;
        case QEvent::Enter:
            // Tells the owner whether the left button is held at this moment, which sets a drag
            // onto the button apart from a plain hover.
            m_owner.onPointerEnter(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
            break;
        case QEvent::Leave:
            m_owner.onPointerLeave();
            break;
        case QEvent::FocusOut:
            m_owner.onFocusLost();
            break;
        default:
            break;
        }
        // False lets the button handle the event too; the pressed state that paint() reads with
        // isDown() depends on that.
        return false;
    }

private:
    void paint() {
        QPainter qPainter(&m_button);
        NativePainter native{qPainter};
        Painter painter(native);
        const OwnerDrawnButton::State state{
            {0, 0, m_button.width(), m_button.height()}, m_button.isDown(), m_button.hasFocus()};
        m_owner.draw(painter, state);
    }

    OwnerDrawnButton& m_owner;
    QPushButton& m_button;
};

OwnerDrawnButton::OwnerDrawnButton() = default;

// The hook goes with this object, and with it the button's filter.
OwnerDrawnButton::~OwnerDrawnButton() = default;

void OwnerDrawnButton::subclass(Dialog& dialog, int controlId) {
    m_control = dialog.control(controlId);
    // The cast is unchecked: controlId has to name a push button.
    auto* button = static_cast<QPushButton*>(widgetOf(m_control));
    button->setFlat(true);
    m_hook = std::make_unique<ButtonHook>(*this, *button);
}

void OwnerDrawnButton::setToolTip(std::string_view text) {
    widgetOf(m_control)->setToolTip(toQString(text));
}

void OwnerDrawnButton::redraw() {
    // update() only schedules a paint, so several calls in a row can end in one draw().
    if (m_control)
        widgetOf(m_control)->update();
}

} // namespace platform
