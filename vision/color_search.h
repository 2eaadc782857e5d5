#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane {

// FindColorPixel modes: the outermost matching column, or the first matching row.
inline constexpr int32_t SEARCH_EXTREME_COLUMN = 0;
inline constexpr int32_t SEARCH_FIRST_ROW = 1;

// Finds a pixel within MatchTolerance of colour in columns left .. right - 1 and rows
// top .. bottom - 1 (right and bottom included when inclusive is set), clipped to the image.
// SEARCH_EXTREME_COLUMN: order 0 the left-most match, order 1 the right-most, the top-most within
// that column. SEARCH_FIRST_ROW: the left-most match of the top-most (order 0) or bottom-most
// (order 1) matching row. A start column or row at or beyond the image's right or bottom edge
// answers false and leaves out unchanged; otherwise out is the pixel, or (-1, -1) when nothing
// matched or the mode or order is unknown, and the answer is whether a pixel was found.
bool FindColorPixel(const Image& image, ColorRef colour, Point& out, int32_t left, int32_t top,
                    int32_t right, int32_t bottom, int32_t mode, int32_t order, bool inclusive);

// The number of pixels whose blue, green and red each lie within colour's +/- tolerance
// (inclusive). The tolerance is the argument, not MatchTolerance.
int32_t CountColorPixels(const Image& image, ColorRef colour, int32_t tolerance);

// Reduces the image to two colours: pixels within +/- tolerance of key on every channel become
// exactly key, all others exactly other. The result replaces inout (which may be the image
// itself); the answer is true when at least one pixel matched the key.
bool SeparateColor(const Image& image, ColorRef key, ColorRef other, Image& inout,
                   int32_t tolerance);

}  // namespace solvane
