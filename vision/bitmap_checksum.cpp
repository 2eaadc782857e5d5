#include "vision/bitmap_checksum.h"

#include <array>

namespace solvane {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

uint32_t Continue(uint32_t sum, std::span<const uint8_t> bytes) {
    for (const uint8_t v : bytes) sum = ~(kCrcTable[(sum ^ v) & 0xFFu] ^ (sum >> 8));
    return sum;
}

}  // namespace

uint32_t ChecksumBytes(std::span<const uint8_t> bytes) {
    return Continue(0xFFFFFFFFu, bytes);
}

bool GetBitmapChecksum(const Image& bitmap, uint32_t& out) {
    if (bitmap.Empty()) return false;
    uint32_t sum = 0xFFFFFFFFu;
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Width()) * 3;
    for (int32_t y = 0; y < bitmap.Height(); ++y) sum = Continue(sum, {bitmap.Row(y), rowBytes});
    out = sum;
    return true;
}

}  // namespace solvane
