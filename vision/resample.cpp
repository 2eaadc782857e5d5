#include "vision/resample.h"

namespace solvane {

Image ResampledNearest(const Image& source, int32_t width, int32_t height) {
    if (source.Empty() || width < 1 || height < 1) return Image();
    Image out(width, height);
    for (int32_t y = 0; y < height; ++y) {
        const auto sy = static_cast<int32_t>((int64_t{2} * y + 1) * source.Height() / (2 * height));
        for (int32_t x = 0; x < width; ++x) {
            const auto sx =
                static_cast<int32_t>((int64_t{2} * x + 1) * source.Width() / (2 * int64_t{width}));
            out.Set(x, y, source.At(sx, sy));
        }
    }
    return out;
}

}  // namespace solvane
