#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane {

// Searches a template in an image, candidates row by row from the top and left to right within a
// row; the first match wins. Two pixels agree when each of blue, green and red differs by at most
// MatchTolerance. On a match, out = the match's top-left corner + (w / 2, h / 2) and the answer
// is true; otherwise false and out is unchanged. An empty image or template, or a template wider
// or higher than the image, answers false.
bool FindBitmapExact(const Image& image, const Image& templ, Point& out);

// As FindBitmapExact, but a candidate also matches with up to MismatchBudget(percent, w, h)
// disagreeing pixels, counted over the whole template.
bool FindBitmapTolerant(const Image& image, const Image& templ, Point& out, double percent);

// The integer part of percent / 100 x (width x height), computed in double precision and
// rounded to single precision first (15 percent of 23 x 23 gives 79). Values beyond the 32-bit
// range saturate; a NaN percent gives 0.
int32_t MismatchBudget(double percent, int32_t width, int32_t height);

}  // namespace solvane
