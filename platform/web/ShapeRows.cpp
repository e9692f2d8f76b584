/*
 * Builds a shape as spans per pixel row and turns rows into rectangles for the page. Spans hold
 * their first and last pixel, both included, while a rectangle's right edge lies one past its last
 * pixel, hence the + 1 in the conversions. Adding makes room for new rows; cutting and
 * intersecting touch only rows already held.
 */
#include "platform/web/ShapeRows.h"

#include <algorithm>

namespace platform {

void ShapeRows::addSpan(Spans& spans, int first, int last) {
    if (spans.empty()) {
        spans.emplace_back(first, last);
        return;
    }
    Spans merged;
    for (const auto& [from, to] : spans) {
        // Spans that overlap or merely touch are joined, so a row keeps a gap between its spans:
        // adding 4 to 7 to {0-3, 8-9} leaves the single span 0-9.
        if (to + 1 < first || from > last + 1) {
            merged.emplace_back(from, to);
            continue;
        }
        first = std::min(first, from);
        last = std::max(last, to);
    }
    merged.emplace_back(first, last);
    std::sort(merged.begin(), merged.end());
    spans = std::move(merged);
}

void ShapeRows::cutSpan(Spans& spans, int first, int last) {
    Spans kept;
    for (const auto& [from, to] : spans) {
        // Both tests can hold for one span, which then splits: cutting 3 to 5 from 0-9 leaves 0-2
        // and 6-9. A span clear of the cut passes one test and is kept whole.
        if (from < first)
            kept.emplace_back(from, std::min(to, first - 1));
        if (to > last)
            kept.emplace_back(std::max(from, last + 1), to);
    }
    spans = std::move(kept);
}

ShapeRows::Spans& ShapeRows::row(int y) {
    if (m_rows.empty())
        m_top = y;
    if (y < m_top) {
        // Empty rows go in at the front so that the rows already held keep their y once m_top
        // moves up.
        m_rows.insert(m_rows.begin(), static_cast<std::size_t>(m_top - y), Spans{});
        m_top = y;
    }
    const auto index = static_cast<std::size_t>(y - m_top);
    if (index >= m_rows.size())
        m_rows.resize(index + 1);
    return m_rows[index];
}

void ShapeRows::add(const std::vector<PixelRow>& rows) {
    for (const PixelRow& row : rows)
        addSpan(this->row(row.y), row.first, row.last);
}

void ShapeRows::cut(const std::vector<PixelRow>& rows) {
    for (const PixelRow& row : rows)
        if (holds(row.y))
            cutSpan(m_rows[static_cast<std::size_t>(row.y - m_top)], row.first, row.last);
}

void ShapeRows::intersect(const std::vector<PixelRow>& rows) {
    // A held row that the argument doesn't name ends up empty, but stays in place, so m_top still
    // fits the indexes.
    std::vector<Spans> kept(m_rows.size());
    for (const PixelRow& row : rows) {
        if (!holds(row.y))
            continue;
        const auto index = static_cast<std::size_t>(row.y - m_top);
        for (const auto& [from, to] : m_rows[index]) {
            const int first = std::max(from, row.first);
            const int last = std::min(to, row.last);
            if (first <= last)
                kept[index].emplace_back(first, last);
        }
    }
    m_rows = std::move(kept);
}

std::vector<Rect> ShapeRows::rects() const {
    std::vector<Rect> done;
    // The rectangles the row above reached, left to right as its spans.
    std::vector<Rect> open;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        const int y = m_top + static_cast<int>(index);
        std::vector<Rect> next;
        auto above = open.begin();
        for (const auto& [first, last] : m_rows[index]) {
            // Both lists run left to right, so a rectangle starting before this span can't be
            // continued by it or by a later one, and is finished.
            while (above != open.end() && above->left < first)
                done.push_back(*above++);
            if (above != open.end() && above->left == first && above->right() == last + 1) {
                Rect grown = *above++;
                ++grown.height;
                next.push_back(grown);
            } else {
                next.push_back({first, y, last - first + 1, 1});
            }
        }
        done.insert(done.end(), above, open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

std::vector<Rect> rectsOfRows(const std::vector<PixelRow>& rows) {
    std::vector<Rect> rects;
    for (const PixelRow& row : rows) {
        if (!rects.empty()) {
            Rect& last = rects.back();
            // Only the latest rectangle is compared, so rows merge only when they arrive
            // consecutively from top to bottom.
            if (last.bottom() == row.y && last.left == row.first && last.right() == row.last + 1) {
                ++last.height;
                continue;
            }
        }
        rects.push_back({row.first, row.y, row.last - row.first + 1, 1});
    }
    return rects;
}

std::vector<int> flatRects(const std::vector<Rect>& rects) {
    std::vector<int> flat;
    flat.reserve(rects.size() * 4);
    for (const Rect& rect : rects)
        flat.insert(flat.end(), {rect.left, rect.top, rect.width, rect.height});
    return flat;
}

std::vector<PixelRow> deviceRows(double left, double top, double right, double bottom,
                                 double ellipseWidth, double ellipseHeight, double ratio) {
    return roundRectRows({left * ratio, top * ratio, right * ratio, bottom * ratio,
                          ellipseWidth * ratio, ellipseHeight * ratio});
}

} // namespace platform
