#pragma once

#include <map>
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

    std::map<int, Spans> m_rows;
};

// The rows as rectangles: each run of rows, one below the other, with the same span is one.
std::vector<Rect> rectsOfRows(const std::vector<PixelRow>& rows);

// Rectangles as the page's scripts take them: left, top, width and height, one after another.
std::vector<int> flatRects(const std::vector<Rect>& rects);

// The pixels of a rectangle given in units, on a grid of `ratio` device pixels per unit.
std::vector<PixelRow> deviceRows(double left, double top, double right, double bottom,
                                 double ellipseWidth, double ellipseHeight, double ratio);

} // namespace platform
