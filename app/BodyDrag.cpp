#include "app/BodyDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Where a program may not place its own window, the compositor moves it interactively.
bool compositorMoves() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

BodyDrag::BodyDrag(QWidget& window) : m_window(window) {
    // A move without the button must reach the window too: it ends a drag whose release was lost.
    m_window.setMouseTracking(true);
}

void BodyDrag::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return;
    if (compositorMoves()) {
        m_window.windowHandle()->startSystemMove();
        return;
    }
    m_anchor = event.position().toPoint();
    m_dragging = true;
}

void BodyDrag::move(const QMouseEvent& event) {
    if (!m_dragging)
        return;
    if (!event.buttons().testFlag(Qt::LeftButton)) {
        m_dragging = false;
        return;
    }
    m_window.move(event.globalPosition().toPoint() - m_anchor);
}

void BodyDrag::release(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        m_dragging = false;
}
