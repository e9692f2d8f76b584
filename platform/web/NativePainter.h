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

    // A command's area: the count of its rectangles, then each as [left, top, width, height].
    void addArea(const std::vector<PixelRow>& rows) {
        const std::vector<int> rects = flatRects(rectsOfRows(rows));
        commands.push_back(static_cast<int>(rects.size() / 4));
        commands.insert(commands.end(), rects.begin(), rects.end());
    }
};

} // namespace platform
