#pragma once

#include "platform/Geometry.h"

namespace platform {
class Dialog;
}

namespace app {

// Moves a frameless window while the left button drags its own surface. The window hands it
// only the presses on its body: its child controls take their own.
//
// A drag ends on the left button's release, or at the first move that arrives with the left
// button no longer held: then the release went to whoever had taken the pointer, and the
// window must not go on following a pointer whose button is up.
//
// Each move puts the anchor under the pointer's screen position, so pointer reports that were
// under way while the window moved cannot push it past the pointer.
class BodyDrag {
public:
    explicit BodyDrag(platform::Dialog& window);

    void press(platform::PointerPosition position);
    void move(platform::PointerPosition position, bool leftButtonHeld);
    void release();

    bool dragging() const { return m_dragging; }

private:
    platform::Dialog& m_window;
    platform::Point m_anchor;
    bool m_dragging = false;
};

} // namespace app
