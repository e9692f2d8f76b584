#pragma once

#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "platform/RoundRectRows.h"

namespace platform {

// A shape on a pixel grid as the spans it covers in each row, built by adding and cutting
// spans.
class ShapeRows {
public:
    void add(const std::vector<PixelRow>& rows);
    void cut(const std::vector<PixelRow>& rows);
    void intersect(const std::vector<PixelRow>& rows);

    // As few rectangles as rows of the same spans make, one above the other.
    std::vector<Rect> rects() const;

private:
    using Spans = std::vector<std::pair<int, int>>;

    static void addSpan(Spans& spans, int first, int last);
    static void cutSpan(Spans& spans, int first, int last);
    // The spans of row y, made room for.
    Spans& row(int y);
    bool holds(int y) const { return y >= m_top && y < m_top + static_cast<int>(m_rows.size()); }

    // The spans of each row from m_top down, each in order.
    int m_top = 0;
    std::vector<Spans> m_rows;
};

// The rows as rectangles: each run of rows, one below the other, with the same span is one.
std::vector<Rect> rectsOfRows(const std::vector<PixelRow>& rows);

// Rectangles as the page's scripts take them: left, top, width and height, one after another.
std::vector<int> flatRects(const std::vector<Rect>& rects);

// The pixels of a rectangle given in units, on a grid of `ratio` device pixels per unit.
std::vector<PixelRow> deviceRows(double left, double top, double right, double bottom,
                                 double ellipseWidth, double ellipseHeight, double ratio);

} // namespace platform
