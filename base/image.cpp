#include "base/image.h"

#include <cstring>

namespace solvane {

Image::Image(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    stride_ = StrideFor(width);
    pixels_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height), 0);
}

bool operator==(const Image& a, const Image& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    // Padding bytes are not pixels: compare row by row.
    for (int32_t y = 0; y < a.height_; ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<size_t>(a.width_) * 3) != 0) return false;
    }
    return true;
}

}  // namespace solvane
