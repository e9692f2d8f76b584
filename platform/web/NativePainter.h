#pragma once

#include <emscripten/val.h>
#include <optional>

#include "platform/Geometry.h"
#include "platform/web/ShapeRows.h"

namespace platform {

struct NativePainter {
    // The canvas painted on, at `ratio` device pixels per unit.
    emscripten::val canvas;
    double ratio = 1;
    // Pixels filled exactly in the key are cleared: the page behind shows through them.
    std::optional<Colour> colourKey;
    // What the paint left showing, in device pixels; kept only for a window with a shape.
    ShapeRows* shown = nullptr;
};

} // namespace platform
