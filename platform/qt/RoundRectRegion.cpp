#include "platform/qt/RoundRectRegion.h"

#include <cmath>
#include <vector>

namespace platform {

namespace {

// Half the width of the row at `y` measured from the rounded corners' centre line: the
// ellipse's half width where the row's centre cuts it, the full half width between the corners.
double halfSpan(int y, const QRect& rect, QSizeF radii) {
    const double centre = y + 0.5;
    const double top = rect.top() + radii.height();
    const double bottom = rect.top() + rect.height() - radii.height();
    const double dy = centre < top ? top - centre : (centre > bottom ? centre - bottom : 0.0);
    if (dy >= radii.height())
        return -1.0;
    return radii.width() * std::sqrt(1.0 - (dy / radii.height()) * (dy / radii.height()));
}

} // namespace

QRegion roundRectRegion(const QRect& rect, QSize ellipse) {
    const QSizeF radii(ellipse.width() / 2.0, ellipse.height() / 2.0);
    std::vector<QRect> rows;
    for (int y = rect.top(); y < rect.top() + rect.height(); ++y) {
        const double half = halfSpan(y, rect, radii);
        if (half < 0)
            continue;
        const double left = rect.left() + radii.width() - half;
        const double right = rect.left() + rect.width() - radii.width() + half;
        const int first = static_cast<int>(std::ceil(left - 0.5));
        const int last = static_cast<int>(std::floor(right - 0.5));
        if (last < first)
            continue;
        // Rows of the same span make one band; the region takes the bands in order.
        if (!rows.empty() && rows.back().left() == first && rows.back().right() == last &&
            rows.back().bottom() == y - 1)
            rows.back().setBottom(y);
        else
            rows.emplace_back(QPoint(first, y), QPoint(last, y));
    }
    QRegion region;
    region.setRects(rows.data(), static_cast<int>(rows.size()));
    return region;
}

} // namespace platform
