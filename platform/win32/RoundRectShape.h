#pragma once

#include <windows.h>

#include "platform/Geometry.h"

namespace platform {

// A window's rounded shape, kept so that it follows the window to a screen of another
// resolution, where the dialog manager rescales the window and its controls.
class RoundRectShape {
public:
    // The window owns the region from here on.
    void set(HWND window, Rect rect, Size ellipse);
    // After the window has been rescaled for `dpi`: the shape scaled as the window was.
    void followDpiChange(HWND window, int dpi);

private:
    static void apply(HWND window, Rect rect, Size ellipse);

    // The shape as set, with the window's client size and resolution then.
    bool m_set = false;
    Rect m_rect;
    Size m_ellipse;
    Size m_client;
    int m_dpi = 0;
    // The resolution the window has now.
    int m_shownDpi = 0;
};

} // namespace platform
