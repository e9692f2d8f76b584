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
        if (from < first)
            kept.emplace_back(from, std::min(to, first - 1));
        if (to > last)
            kept.emplace_back(std::max(from, last + 1), to);
    }
    spans = std::move(kept);
}

void ShapeRows::add(const std::vector<PixelRow>& rows) {
    for (const PixelRow& row : rows)
        addSpan(m_rows[row.y], row.first, row.last);
}

void ShapeRows::cut(const std::vector<PixelRow>& rows) {
    for (const PixelRow& row : rows) {
        const auto found = m_rows.find(row.y);
        if (found != m_rows.end())
            cutSpan(found->second, row.first, row.last);
    }
}

void ShapeRows::intersect(const std::vector<PixelRow>& rows) {
    std::map<int, Spans> kept;
    for (const PixelRow& row : rows) {
        const auto found = m_rows.find(row.y);
        if (found == m_rows.end())
            continue;
        for (const auto& [from, to] : found->second) {
            const int first = std::max(from, row.first);
            const int last = std::min(to, row.last);
            if (first <= last)
                kept[row.y].emplace_back(first, last);
        }
    }
    m_rows = std::move(kept);
}

std::vector<Rect> ShapeRows::rects() const {
    std::vector<Rect> done;
    // The rectangles the last row reached, by their span.
    std::map<std::pair<int, int>, Rect> open;
    int previous = 0;
    for (const auto& [y, spans] : m_rows) {
        std::map<std::pair<int, int>, Rect> next;
        for (const auto& span : spans) {
            const auto found = open.find(span);
            if (found != open.end() && previous == y - 1) {
                Rect grown = found->second;
                ++grown.height;
                next.emplace(span, grown);
                open.erase(found);
            } else {
                next.emplace(span, Rect{span.first, y, span.second - span.first + 1, 1});
            }
        }
        for (const auto& [span, rect] : open)
            done.push_back(rect);
        open = std::move(next);
        previous = y;
    }
    for (const auto& [span, rect] : open)
        done.push_back(rect);
    return done;
}

std::vector<Rect> rectsOfRows(const std::vector<PixelRow>& rows) {
    std::vector<Rect> rects;
    for (const PixelRow& row : rows) {
        if (!rects.empty()) {
            Rect& last = rects.back();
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
