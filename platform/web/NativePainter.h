#pragma once

#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/web/ShapeRows.h"

namespace platform {

struct NativePainter {
    // Device pixels per unit of the surface painted on.
    double ratio = 1;
    // Pixels filled exactly in the key are cleared: the page behind shows through them.
    std::optional<Colour> colourKey;
    // What the paint left showing, in device pixels; kept only for a window with a shape.
    ShapeRows* shown = nullptr;
    // The paint as the page runs it in one go: web::PaintCommand codes, each with its numbers.
    std::vector<int> commands;
};

} // namespace platform
