#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/artgen/rgba_image.h"

namespace solvane::artgen {

// The bytes of a .ico file with one 32-bit image (alpha channel and AND mask) per picture, in
// the order given. Every picture must be 1 to 256 pixels on each side; nothing for none.
std::vector<uint8_t> EncodeIco(std::span<const RgbaImage> pictures);

}  // namespace solvane::artgen
