#include "tools/artgen/ico_file.h"

#include <cstddef>

#include "tools/artgen/byte_writer.h"

namespace solvane::artgen {

namespace {

constexpr uint32_t kDirectorySize = 6;
constexpr uint32_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

// Rows of the 1-bit mask are padded to whole 32-bit words.
uint32_t MaskStride(int32_t width) {
    return static_cast<uint32_t>((width + 31) / 32 * 4);
}

uint32_t ImageBytes(const RgbaImage& picture) {
    const auto height = static_cast<uint32_t>(picture.Height());
    return kInfoHeaderSize + static_cast<uint32_t>(picture.Width()) * 4 * height +
           MaskStride(picture.Width()) * height;
}

// The directory stores 256 as 0.
uint32_t SideByte(int32_t side) {
    return side >= 256 ? 0 : static_cast<uint32_t>(side);
}

void WriteImage(ByteWriter& w, const RgbaImage& picture) {
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    // The header's height counts the colour rows and the mask rows together.
    w.U32(kInfoHeaderSize);
    w.U32(static_cast<uint32_t>(width));
    w.U32(static_cast<uint32_t>(height * 2));
    w.U16(1);   // planes
    w.U16(32);  // bits per pixel
    w.U32(0);   // uncompressed
    w.U32(ImageBytes(picture) - kInfoHeaderSize);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    for (int32_t y = height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width; ++x) {
            const Rgba p = picture.At(x, y);
            w.U8(p.b);
            w.U8(p.g);
            w.U8(p.r);
            w.U8(p.a);
        }
    }
    // The mask marks fully transparent pixels, for readers that ignore the alpha channel.
    for (int32_t y = height - 1; y >= 0; --y) {
        uint32_t written = 0;
        for (int32_t x0 = 0; x0 < width; x0 += 8) {
            uint32_t bits = 0;
            for (int32_t bit = 0; bit < 8 && x0 + bit < width; ++bit) {
                if (picture.At(x0 + bit, y).a == 0) bits |= 0x80u >> bit;
            }
            w.U8(bits);
            ++written;
        }
        for (; written < MaskStride(width); ++written) w.U8(0);
    }
}

}  // namespace

std::vector<uint8_t> EncodeIco(std::span<const RgbaImage> pictures) {
    std::vector<uint8_t> out;
    if (pictures.empty()) return out;
    ByteWriter w(out);
    w.U16(0);  // reserved
    w.U16(1);  // icon, not cursor
    w.U16(static_cast<uint32_t>(pictures.size()));
    uint32_t offset = kDirectorySize + kEntrySize * static_cast<uint32_t>(pictures.size());
    for (const RgbaImage& picture : pictures) {
        w.U8(SideByte(picture.Width()));
        w.U8(SideByte(picture.Height()));
        w.U8(0);  // no palette
        w.U8(0);
        w.U16(1);
        w.U16(32);
        w.U32(ImageBytes(picture));
        w.U32(offset);
        offset += ImageBytes(picture);
    }
    for (const RgbaImage& picture : pictures) WriteImage(w, picture);
    return out;
}

}  // namespace solvane::artgen
