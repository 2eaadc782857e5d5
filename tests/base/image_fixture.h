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

}  // namespace solvane::testing_support
