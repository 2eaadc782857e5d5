#pragma once

// What the exact and the tolerant search share about the candidates: whether a template can lie
// in an image at all, and the point answered for a match.

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::detail {

inline bool Searchable(const Image& image, const Image& templ) {
    return !image.Empty() && !templ.Empty() && templ.Width() <= image.Width() &&
           templ.Height() <= image.Height();
}

// The centre of a candidate whose top-left corner is (x, y).
inline Point CentreAt(int32_t x, int32_t y, const Image& templ) {
    return {x + templ.Width() / 2, y + templ.Height() / 2};
}

}  // namespace solvane::detail
