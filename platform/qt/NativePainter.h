#pragma once

class QPainter;

namespace platform {

namespace qt {
class LayeredWindow;
}

struct NativePainter {
    QPainter& painter;
    // The window's colour key and region, when it paints a window of its own.
    qt::LayeredWindow* layered = nullptr;
};

} // namespace platform
