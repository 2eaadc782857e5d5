#pragma once

#include <cstdint>

#include "base/image.h"

namespace solvane::testing_support {

inline Image Filled(int32_t width, int32_t height, Bgr colour) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) image.Set(x, y, colour);
    return image;
}

// Every pixel different from its neighbours, so a misplaced copy or an off-by-one shows.
inline Image Gradient(int32_t width, int32_t height) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 7 + 3), static_cast<uint8_t>(y * 11 + 5),
                       static_cast<uint8_t>((x + y) * 13)});
    return image;
}

inline void Paste(Image& target, const Image& piece, int32_t left, int32_t top) {
    for (int32_t y = 0; y < piece.Height(); ++y)
        for (int32_t x = 0; x < piece.Width(); ++x) target.Set(left + x, top + y, piece.At(x, y));
}

// The picture as drawn half a pixel further left: each pixel takes half of its right neighbour,
// as a browser shades an edge that falls between pixels. The last column stays.
inline Image HalfAPixelOver(const Image& picture) {
    Image moved = picture;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x + 1 < picture.Width(); ++x) {
            const Bgr a = picture.At(x, y);
            const Bgr b = picture.At(x + 1, y);
            moved.Set(x, y,
                      {static_cast<uint8_t>((a.b + b.b) / 2), static_cast<uint8_t>((a.g + b.g) / 2),
                       static_cast<uint8_t>((a.r + b.r) / 2)});
        }
    }
    return moved;
}

}  // namespace solvane::testing_support
