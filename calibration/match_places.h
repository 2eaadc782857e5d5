#pragma once

// How many places of a picture a template matches as the reader's exact search matches it: each
// of blue, green and red within the tolerance at every pixel. A template the reader finds at more
// than one place of its own search area may put the anchor or a button on the wrong one.

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane {

// The number of top-left corners in the inclusive area of the picture (clipped to it) where the
// whole template matches within the tolerance, counted up to enough and no further. 0 for an
// empty template or one larger than the area.
int32_t CountMatchPlaces(const Image& picture, const Rect& area, const Image& templ,
                         int32_t tolerance, int32_t enough);

}  // namespace solvane
