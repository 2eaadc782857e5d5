#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "base/image.h"
#include "tools/artgen/rgba_image.h"

namespace solvane::artgen {

// Smooth-edged drawing on an icon: every pixel is sampled at 4 x 4 points, given in eighths of
// a pixel from the picture's top-left corner, and what the shape paints there is averaged and
// laid over the pixel by its coverage. Sharp drawing samples only the pixel's centre, for the
// smallest pictures, where a soft edge is a blur.
using IconShape = std::function<std::optional<Bgr>(int32_t x8, int32_t y8)>;

// Lays the shape over the picture with the given opacity (255 solid).
enum class Edges { Smooth, Sharp };
void PaintShape(RgbaImage& picture, const IconShape& shape, Edges edges = Edges::Smooth,
                int32_t opacity = 255);

// Drawn by hand: one character per pixel, rows top first, each character a key of the palette;
// '.' is transparent.
struct PaletteEntry {
    char key;
    Bgr colour;
};
RgbaImage PixelArt(const char* const* rows, int32_t side,
                   std::initializer_list<PaletteEntry> palette);

}  // namespace solvane::artgen
