#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace solvane {

// Rectangles here are inclusive on all four sides, as captures take them.

// Pixels of the rectangle; 0 when it is empty or inverted.
int64_t PixelCount(const Rect& r);

// The part of r inside bounds; empty (PixelCount 0) when they do not meet.
Rect Intersection(const Rect& r, const Rect& bounds);

// True when every pixel of inner is in outer (an empty inner always is).
bool Encloses(const Rect& outer, const Rect& inner);

// Disjoint rectangles that cover exactly the pixels of the given ones: neighbours that touch
// side by side become one, and so do rows of the same extent one above the other. Empty and
// inverted rectangles are left out. Ordered from the top, then from the left.
std::vector<Rect> DisjointUnion(std::span<const Rect> rects);

// True when every pixel of r is in one of parts.
bool CoveredBy(const Rect& r, std::span<const Rect> parts);

}  // namespace solvane
