#include "tools/artgen/icon_canvas.h"

#include <initializer_list>

namespace solvane::artgen {

namespace {

// Source over destination with straight alpha, in whole numbers.
Rgba Over(Rgba dst, Bgr src, int32_t alpha) {
    if (alpha <= 0) return dst;
    const int32_t outA = alpha + dst.a * (255 - alpha) / 255;
    if (outA == 0) return {};
    const auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>((s * alpha + d * dst.a * (255 - alpha) / 255) / outA);
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
            static_cast<uint8_t>(outA)};
}

}  // namespace

void PaintShape(RgbaImage& picture, const IconShape& shape, Edges edges, int32_t opacity) {
    const int32_t samples = edges == Edges::Smooth ? 4 : 1;
    const int32_t spacing = 8 / samples;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            int32_t hits = 0;
            int32_t r = 0;
            int32_t g = 0;
            int32_t b = 0;
            for (int32_t sy = 0; sy < samples; ++sy) {
                for (int32_t sx = 0; sx < samples; ++sx) {
                    const auto c = shape(x * 8 + sx * spacing + spacing / 2,
                                         y * 8 + sy * spacing + spacing / 2);
                    if (!c) continue;
                    ++hits;
                    r += c->r;
                    g += c->g;
                    b += c->b;
                }
            }
            if (hits == 0) continue;
            const Bgr mean{static_cast<uint8_t>(b / hits), static_cast<uint8_t>(g / hits),
                           static_cast<uint8_t>(r / hits)};
            picture.Set(x, y, Over(picture.At(x, y), mean, opacity * hits / (samples * samples)));
        }
    }
}

RgbaImage PixelArt(const char* const* rows, int32_t side,
                   std::initializer_list<PaletteEntry> palette) {
    RgbaImage picture(side, side);
    for (int32_t y = 0; y < side; ++y) {
        const char* row = rows[y];
        for (int32_t x = 0; x < side && row[x] != '\0'; ++x) {
            for (const PaletteEntry& entry : palette) {
                if (entry.key != row[x]) continue;
                picture.Set(x, y, {entry.colour.r, entry.colour.g, entry.colour.b, 255});
            }
        }
    }
    return picture;
}

}  // namespace solvane::artgen
