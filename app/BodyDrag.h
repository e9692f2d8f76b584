#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless window while the left button drags its own surface. The window hands it
// only the presses on its body: its child controls take their own.
//
// A drag ends on the left button's release, or at the first move that arrives with the left
// button no longer held: then the release went to whoever had taken the pointer grab, and the
// window must not go on following a pointer whose button is up.
class BodyDrag {
public:
    explicit BodyDrag(QWidget& window);

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);

    bool dragging() const { return m_dragging; }

private:
    QWidget& m_window;
    QPoint m_anchor;
    bool m_dragging = false;
};
