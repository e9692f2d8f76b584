#include "platform/RoundRectRows.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<PixelRow> roundRectRows(const RoundRect& rect) {
    const double rx = std::min(rect.ellipseWidth, rect.right - rect.left) / 2;
    const double ry = std::min(rect.ellipseHeight, rect.bottom - rect.top) / 2;
    // A centre exactly on an edge counts as inside, on every side alike: at ratio 1.25 the
    // rings' edges fall on pixel centres, and the rings must come out alike on all four sides.
    const int firstRow = static_cast<int>(std::ceil(rect.top - 0.5));
    const int lastRow = static_cast<int>(std::floor(rect.bottom - 0.5));
    std::vector<PixelRow> rows;
    for (int y = firstRow; y <= lastRow; ++y) {
        const double centre = y + 0.5;
        // How far the row's centre lies beyond the line through the corners' ellipse centres.
        const double dy = std::max({rect.top + ry - centre, centre - (rect.bottom - ry), 0.0});
        const double half =
            ry > 0 ? rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry))) : rx;
        const int first = static_cast<int>(std::ceil(rect.left + rx - half - 0.5));
        const int last = static_cast<int>(std::floor(rect.right - rx + half - 0.5));
        if (first <= last)
            rows.push_back({y, first, last});
    }
    return rows;
}

} // namespace platform
