#pragma once

class QPainter;

namespace platform {

class LayeredWindow;

struct NativePainter {
    QPainter& painter;
    // The window's colour key and region, when it paints a window of its own.
    LayeredWindow* layered = nullptr;
};

} // namespace platform
