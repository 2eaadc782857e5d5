#include "base/rect_union.h"

#include <algorithm>

namespace solvane {

namespace {

bool IsEmpty(const Rect& r) {
    return r.right < r.left || r.bottom < r.top;
}

// A run of columns [left, end) in one band of rows.
struct Span {
    int64_t left;
    int64_t end;
    friend bool operator==(const Span&, const Span&) = default;
};

}  // namespace

int64_t PixelCount(const Rect& r) {
    if (IsEmpty(r)) return 0;
    return (int64_t{r.right} - r.left + 1) * (int64_t{r.bottom} - r.top + 1);
}

Rect Intersection(const Rect& r, const Rect& bounds) {
    return {std::max(r.left, bounds.left), std::max(r.top, bounds.top),
            std::min(r.right, bounds.right), std::min(r.bottom, bounds.bottom)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    if (IsEmpty(inner)) return true;
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::vector<Rect> DisjointUnion(std::span<const Rect> rects) {
    // Bands of rows between consecutive top and bottom edges; within a band the columns covered
    // are the same in every row.
    std::vector<int64_t> edges;
    for (const Rect& r : rects) {
        if (IsEmpty(r)) continue;
        edges.push_back(r.top);
        edges.push_back(int64_t{r.bottom} + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> out;
    // The rectangles still growing downwards: one per span of the band just above.
    std::vector<std::pair<Span, std::size_t>> open;
    std::vector<Span> spans;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int64_t top = edges[band];
        const int64_t end = edges[band + 1];
        spans.clear();
        for (const Rect& r : rects) {
            if (IsEmpty(r) || r.top > top || int64_t{r.bottom} + 1 < end) continue;
            spans.push_back({r.left, int64_t{r.right} + 1});
        }
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& b) { return a.left < b.left; });
        std::vector<Span> merged;
        for (const Span& s : spans) {
            // Spans that overlap or touch are one run of columns.
            if (!merged.empty() && s.left <= merged.back().end) {
                merged.back().end = std::max(merged.back().end, s.end);
            } else {
                merged.push_back(s);
            }
        }
        std::vector<std::pair<Span, std::size_t>> next;
        for (const Span& s : merged) {
            const auto above = std::find_if(open.begin(), open.end(),
                                            [&s](const auto& entry) { return entry.first == s; });
            if (above != open.end() && out[above->second].bottom + int64_t{1} == top) {
                out[above->second].bottom = static_cast<int32_t>(end - 1);
                next.push_back(*above);
                continue;
            }
            out.push_back({static_cast<int32_t>(s.left), static_cast<int32_t>(top),
                           static_cast<int32_t>(s.end - 1), static_cast<int32_t>(end - 1)});
            next.push_back({s, out.size() - 1});
        }
        open = std::move(next);
    }
    return out;
}

bool CoveredBy(const Rect& r, std::span<const Rect> parts) {
    if (IsEmpty(r)) return true;
    for (const Rect& part : parts) {
        if (Encloses(part, r)) return true;
    }
    // Split over several parts: the pieces of r they hold must add up to all of r.
    std::vector<Rect> pieces;
    for (const Rect& part : parts) pieces.push_back(Intersection(part, r));
    int64_t held = 0;
    for (const Rect& piece : DisjointUnion(pieces)) held += PixelCount(piece);
    return held == PixelCount(r);
}

}  // namespace solvane
