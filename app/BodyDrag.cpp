/*
 * Drags a window by its body: press tries the system's own move and otherwise keeps an anchor,
 * which move holds under the pointer until release.
 */
#include "app/BodyDrag.h"

#include "platform/Dialog.h"

namespace app {

BodyDrag::BodyDrag(platform::Dialog& window) : m_window(window) {}

void BodyDrag::press(platform::PointerPosition position) {
    // When the system takes the move, m_dragging stays false, so later calls to move do nothing.
    if (m_window.startSystemMove())
        return;
    m_anchor = position.client;
    m_dragging = true;
    m_window.capturePointer();
}

void BodyDrag::move(platform::PointerPosition position, bool leftButtonHeld) {
    if (!m_dragging)
        return;
    if (!leftButtonHeld) {
        release();
        return;
    }
    // With the anchor at (10, 5) and the pointer at screen (210, 105), the window's corner goes to
    // (200, 100).
    const platform::Size size = m_window.window().clientRect().size();
    m_window.moveWindow(platform::Rect::at(position.screen - m_anchor, size));
}

void BodyDrag::release() {
    m_dragging = false;
    m_window.releasePointer();
}

} // namespace app
