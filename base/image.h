#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solvane {

// One pixel in the byte order of the images: blue, green, red.
struct Bgr {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

// A COLORREF-style colour value: 0x00BBGGRR, red in the low byte.
using ColorRef = uint32_t;
constexpr ColorRef MakeColorRef(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) |
           (static_cast<ColorRef>(b) << 16);
}
constexpr Bgr BgrOf(ColorRef c) {
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
}
constexpr ColorRef ColorRefOf(Bgr p) {
    return MakeColorRef(p.r, p.g, p.b);
}

// The one working pixel form: 24-bit blue-green-red pixels, top row first, each row padded to a
// multiple of 4 bytes. Captures, crops, templates and glyphs are all Images. A default Image is
// empty (0 x 0, no pixel buffer).
class Image {
  public:
    Image() = default;
    // A black image; sizes below 1 give the empty image.
    Image(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t Stride() const { return stride_; }
    bool Empty() const { return pixels_.empty(); }

    // Row y, 3 bytes per pixel. The caller keeps 0 <= y < Height().
    const uint8_t* Row(int32_t y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }
    uint8_t* Row(int32_t y) {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }

    // Unchecked pixel access; the caller keeps (x, y) inside the image.
    Bgr At(int32_t x, int32_t y) const {
        const uint8_t* p = Row(y) + 3 * x;
        return {p[0], p[1], p[2]};
    }
    void Set(int32_t x, int32_t y, Bgr c) {
        uint8_t* p = Row(y) + 3 * x;
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
    }
    // Checked access: pixels outside the image read as black and ignore writes.
    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    Bgr AtOrBlack(int32_t x, int32_t y) const { return Contains(x, y) ? At(x, y) : Bgr{}; }

    const std::vector<uint8_t>& Bytes() const { return pixels_; }
    std::vector<uint8_t>& Bytes() { return pixels_; }

    friend bool operator==(const Image& a, const Image& b);

    // Bytes per row for a width: 3 per pixel, rounded up to a multiple of 4.
    static int32_t StrideFor(int32_t width) { return (width * 3 + 3) & ~3; }

    // The largest picture a reader or a capture will make: far beyond any screen, yet safe to
    // allocate in a 32-bit process. Sizes come from files and callers' rectangles, so check first.
    static constexpr int32_t kMaxSide = 1 << 15;
    static constexpr int64_t kMaxPixelBytes = int64_t{1} << 28;
    // True when an image of this size may be made: both sides 1 .. kMaxSide, within kMaxPixelBytes.
    static constexpr bool SizeAllowed(int64_t width, int64_t height) {
        return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
               ((width * 3 + 3) & ~int64_t{3}) * height <= kMaxPixelBytes;
    }

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t stride_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace solvane
