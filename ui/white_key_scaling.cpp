#include "ui/white_key_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvane::ui {

namespace {

using Premultiplied = std::array<float, 4>;  // blue, green, red, alpha; 0 to 255

Premultiplied KeyedPixel(const Image& picture, int32_t x, int32_t y) {
    const Bgr p = picture.At(x, y);
    if (p == Bgr{255, 255, 255}) return {0.0F, 0.0F, 0.0F, 0.0F};
    return {static_cast<float>(p.b), static_cast<float>(p.g), static_cast<float>(p.r), 255.0F};
}

// The source coordinate of a target pixel's centre, and the two neighbours to blend with their
// weight on the second.
struct Sample {
    int32_t first;
    int32_t second;
    float weight;
};

Sample SampleAt(int32_t target, int32_t targetSize, int32_t sourceSize) {
    const float centre = (static_cast<float>(target) + 0.5F) * static_cast<float>(sourceSize) /
                             static_cast<float>(targetSize) -
                         0.5F;
    const float clamped = std::clamp(centre, 0.0F, static_cast<float>(sourceSize - 1));
    const auto first = static_cast<int32_t>(std::floor(clamped));
    const int32_t second = std::min(first + 1, sourceSize - 1);
    return {first, second, clamped - static_cast<float>(first)};
}

uint32_t Pack(const Premultiplied& p) {
    uint32_t packed = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto channel = static_cast<uint32_t>(std::lround(std::clamp(p[i], 0.0F, 255.0F)));
        packed |= channel << (8 * i);
    }
    return packed;
}

}  // namespace

std::vector<uint32_t> ScaleWhiteKeyed(const Image& picture, int32_t width, int32_t height) {
    if (picture.Empty() || width < 1 || height < 1) return {};
    std::vector<uint32_t> scaled(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const Sample row = SampleAt(y, height, picture.Height());
        for (int32_t x = 0; x < width; ++x) {
            const Sample column = SampleAt(x, width, picture.Width());
            const Premultiplied a = KeyedPixel(picture, column.first, row.first);
            const Premultiplied b = KeyedPixel(picture, column.second, row.first);
            const Premultiplied c = KeyedPixel(picture, column.first, row.second);
            const Premultiplied d = KeyedPixel(picture, column.second, row.second);
            Premultiplied blended{};
            for (size_t i = 0; i < blended.size(); ++i) {
                const float top = a[i] + (b[i] - a[i]) * column.weight;
                const float bottom = c[i] + (d[i] - c[i]) * column.weight;
                blended[i] = top + (bottom - top) * row.weight;
            }
            scaled[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Pack(blended);
        }
    }
    return scaled;
}

}  // namespace solvane::ui
