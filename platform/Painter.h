#pragma once

#include "platform/Geometry.h"

namespace platform {

class Icon;
struct NativePainter;

enum class SystemColour { Window, Highlight3D, Shadow3D };
Colour systemColour(SystemColour colour);

// Draws on a window during its paint handler, in its client coordinates.
class Painter {
public:
    explicit Painter(NativePainter& native) : m_native(native) {}

    void fillRect(Rect rect, Colour colour);
    // The pixels of `rect` with each corner cut by a quarter of the ellipse, filled solid.
    void fillRoundRect(Rect rect, Size ellipse, Colour colour);
    void drawIcon(const Icon& icon, Point topLeft);

private:
    NativePainter& m_native;
};

} // namespace platform
