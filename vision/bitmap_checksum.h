#pragma once

#include <cstdint>
#include <span>

#include "base/image.h"

namespace solvane {

// The glyph checksum: a CRC-32 table walk (reflected, polynomial 0xEDB88320) from 0xFFFFFFFF
// whose register is inverted after every byte, so it differs from CRC-32. "abc" gives
// 0xA6FFBCB0; no bytes give 0xFFFFFFFF.
uint32_t ChecksumBytes(std::span<const uint8_t> bytes);

// The checksum over the pixel bytes of the rows, top row first, without the row padding.
// False, with out untouched, when the bitmap has no pixels.
bool GetBitmapChecksum(const Image& bitmap, uint32_t& out);

}  // namespace solvane
