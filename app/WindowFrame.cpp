#include "app/WindowFrame.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <cmath>
#include <vector>

namespace frame {

namespace {

const QColor ringColour(0, 0, 0);
const QColor bodyColour(240, 240, 240);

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

void fill(QPainter& painter, const QRegion& region, const QColor& colour) {
    for (const QRect& rect : region)
        painter.fillRect(rect, colour);
}

} // namespace

QRegion roundedRectRegion(const QRect& rect, QSize ellipse) {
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

QRegion outline(QSize size, int inset) {
    return roundedRectRegion(QRect(QPoint(0, 0), size).adjusted(inset, inset, -inset, -inset));
}

QRegion windowMask(QSize size) {
    const QRegion seeThrough = outline(size, ringWidth) - outline(size, 2 * ringWidth);
    return outline(size, 0) - seeThrough;
}

void paintFrame(QPainter& painter, QSize size) {
    fill(painter, outline(size, 0), ringColour);
    fill(painter, outline(size, 2 * ringWidth), ringColour);
    fill(painter, outline(size, 3 * ringWidth), bodyColour);
}

void paintMinimised(QPainter& painter, QSize size, const QBrush& background, const QIcon& icon,
                    QSize iconSize) {
    painter.fillRect(QRect(QPoint(0, 0), size), background);
    const QPoint topLeft((size.width() - iconSize.width() + 1) / 2,
                         (size.height() - iconSize.height() + 1) / 2);
    painter.drawPixmap(topLeft, icon.pixmap(iconSize));
}

} // namespace frame
