#include "tools/artgen/surfaces.h"

#include <algorithm>

namespace solvane::artgen {

namespace {

uint8_t Clamp(int32_t v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// Smooth noise along one axis: values 0 .. 255 at every `period` steps, linear between.
int32_t WaveNoise(int32_t t, int32_t period, uint32_t seed) {
    const int32_t cell = t / period;
    const int32_t within = t % period;
    const auto a = static_cast<int32_t>(PixelHash(cell, 0, seed) & 0xFF);
    const auto b = static_cast<int32_t>(PixelHash(cell + 1, 0, seed) & 0xFF);
    return a + (b - a) * within / period;
}

}  // namespace

uint32_t PixelHash(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

Bgr Lighter(Bgr c, int32_t delta) {
    return {Clamp(c.b + delta), Clamp(c.g + delta), Clamp(c.r + delta)};
}

Bgr Mix(Bgr a, Bgr b, int32_t weight) {
    const auto blend = [weight](uint8_t x, uint8_t y) {
        return Clamp(x + ((y - x) * weight) / 256);
    };
    return {blend(a.b, b.b), blend(a.g, b.g), blend(a.r, b.r)};
}

Bgr Grey(Bgr c) {
    const uint8_t v = Clamp((c.r * 77 + c.g * 150 + c.b * 29) / 256);
    return {v, v, v};
}

void PaintFelt(Image& image, Rect r, Bgr base, uint32_t seed) {
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        for (int32_t x = r.left; x <= r.right; ++x) {
            if (!image.Contains(x, y)) continue;
            const uint32_t h = PixelHash(x, y, seed);
            // Mostly a step up or down of one or two, now and then a darker fibre.
            int32_t delta = static_cast<int32_t>(h % 5) - 2;
            if ((h >> 8) % 23 == 0) delta -= 4;
            image.Set(x, y, Lighter(base, delta));
        }
    }
}

void PaintWood(Image& image, Rect r, Bgr light, Bgr dark, uint32_t seed) {
    const int32_t height = std::max(1, r.bottom - r.top);
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        const Bgr rowBase = Mix(light, dark, (y - r.top) * 256 / height);
        for (int32_t x = r.left; x <= r.right; ++x) {
            if (!image.Contains(x, y)) continue;
            // The grain runs along x; its lines bend with a slow wave so they do not look ruled.
            const int32_t bend = WaveNoise(x + 40, 37, seed) * 3 / 256;
            const int32_t ring = WaveNoise((y + bend) * 16, 40, seed + 1);
            // Broad bands of lighter and darker wood, and thin dark lines where a band peaks.
            int32_t delta = (ring - 128) / 16;
            if (ring > 196) delta -= (ring - 196) / 4;
            delta += static_cast<int32_t>(PixelHash(x, y, seed + 2) % 3) - 1;
            image.Set(x, y, Lighter(rowBase, delta));
        }
    }
}

void PaintBevel(Image& image, Rect r, Bgr light, Bgr dark) {
    for (int32_t x = r.left; x <= r.right; ++x) {
        if (image.Contains(x, r.top)) image.Set(x, r.top, light);
        if (image.Contains(x, r.bottom)) image.Set(x, r.bottom, dark);
    }
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        if (image.Contains(r.left, y)) image.Set(r.left, y, y == r.bottom ? dark : light);
        if (image.Contains(r.right, y)) image.Set(r.right, y, y == r.top ? light : dark);
    }
}

}  // namespace solvane::artgen
