#include "app/BodyDrag.h"

#include "platform/Dialog.h"

BodyDrag::BodyDrag(platform::Dialog& window) : m_window(window) {}

void BodyDrag::press(platform::Point point) {
    if (m_window.startSystemMove())
        return;
    m_anchor = point;
    m_dragging = true;
    m_window.capturePointer();
}

void BodyDrag::move(platform::Point point, bool leftButtonHeld) {
    if (!m_dragging)
        return;
    if (!leftButtonHeld) {
        release();
        return;
    }
    const platform::Control window = m_window.window();
    const platform::Rect client = window.clientRect();
    const platform::Rect onScreen =
        platform::Rect::at(window.clientToScreen(client.topLeft()), client.size());
    m_window.moveWindow(onScreen.translated(point - m_anchor));
}

void BodyDrag::release() {
    m_dragging = false;
    m_window.releasePointer();
}
