#pragma once

#include <vector>

namespace platform {

// A rectangle whose corners are cut by the quarters of an ellipse, in the coordinates of a
// pixel grid: pixel (x, y) covers x to x + 1 and y to y + 1. Its edges may lie between pixel
// boundaries, as a window's outline does at a fractional device-pixel ratio.
struct RoundRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double ellipseWidth = 0;
    double ellipseHeight = 0;
};

// The pixels of one row that a shape covers, from first to last, both included.
struct PixelRow {
    int y = 0;
    int first = 0;
    int last = 0;

    friend bool operator==(const PixelRow&, const PixelRow&) = default;
};

// The pixels whose centres lie inside the rounded rectangle or on its outline, row by row from
// the top. An ellipse larger than the rectangle is cut to it.
std::vector<PixelRow> roundRectRows(const RoundRect& rect);

} // namespace platform
