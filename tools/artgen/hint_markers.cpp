#include "tools/artgen/hint_markers.h"

#include <utility>

#include "tools/artgen/ruby_gem.h"
#include "tools/practice-table/painter.h"

namespace solvane::artgen {

namespace {

using practice::Painter;
using practice::RgbColour;

constexpr Bgr kWhite = RgbColour(255, 255, 255);

}  // namespace

Image DrawGemMarker() {
    constexpr int32_t kSide = 23;
    // The display draws the marker at (x - 12, y - 12) to centre it on (x, y), so the gem's middle
    // is pixel 12, one past the picture's: the gem touches the right and bottom edges.
    constexpr int32_t kCentre = 12;
    Image image(kSide, kSide);
    Painter(image).FillRect({0, 0, kSide - 1, kSide - 1}, kWhite);
    // Sampled at pixel centres in eighths of a pixel: hard edges, no pink fringe on the white.
    for (int32_t y = 0; y < kSide; ++y) {
        for (int32_t x = 0; x < kSide; ++x) {
            if (const auto c = RubyColour((x - kCentre) * 8, (y - kCentre) * 8, 84, 8)) {
                image.Set(x, y, *c);
            }
        }
    }
    return image;
}

Image DrawFrameMarker() {
    constexpr int32_t kSide = 20;
    Image image(kSide, kSide);
    Painter p(image);
    p.FillRect({0, 0, kSide - 1, kSide - 1}, kWhite);
    p.FrameRect({0, 0, kSide - 1, kSide - 1}, RgbColour(96, 0, 8));
    p.FrameRect({1, 1, kSide - 2, kSide - 2}, RgbColour(236, 36, 40));
    p.FrameRect({2, 2, kSide - 3, kSide - 3}, RgbColour(196, 16, 26));
    p.FrameRect({3, 3, kSide - 4, kSide - 4}, RgbColour(120, 0, 12));
    // A brighter tick on each corner, so the frame reads as one piece at a glance.
    for (const auto& [x, y] :
         {std::pair{1, 1}, {kSide - 2, 1}, {1, kSide - 2}, {kSide - 2, kSide - 2}}) {
        p.Plot(x, y, RgbColour(255, 132, 126));
    }
    return image;
}

}  // namespace solvane::artgen
