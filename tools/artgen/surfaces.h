#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::artgen {

// Colour arithmetic and the two materials of the skin, felt and wood, with textures from an
// integer hash so that every build draws the same pixels.

// A well-mixed hash of a position and a seed.
uint32_t PixelHash(int32_t x, int32_t y, uint32_t seed);

// Each channel moved by delta, kept within 0 .. 255.
Bgr Lighter(Bgr c, int32_t delta);
// weight / 256 of b over a.
Bgr Mix(Bgr a, Bgr b, int32_t weight);
// The grey of the same brightness.
Bgr Grey(Bgr c);

// Fine-grained cloth: base with a little per-pixel noise. Rectangles are inclusive.
void PaintFelt(Image& image, Rect r, Bgr base, uint32_t seed);

// Plank with long grain lines that wander gently, light at the top to dark at the bottom.
void PaintWood(Image& image, Rect r, Bgr light, Bgr dark, uint32_t seed);

// A one-pixel raised (or, swapped, sunken) edge just inside r: light top and left, dark bottom
// and right.
void PaintBevel(Image& image, Rect r, Bgr light, Bgr dark);

}  // namespace solvane::artgen
