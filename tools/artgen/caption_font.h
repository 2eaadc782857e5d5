#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace solvane::artgen {

// A bold proportional pixel font for the button captions: strokes two pixels wide, capitals 11
// pixels high, descenders 3 more. It holds only the letters the captions use.
inline constexpr int32_t kCaptionCapHeight = 11;
inline constexpr int32_t kCaptionHeight = 14;

// The pixels of a line of text, one per byte (1 ink, 0 paper), kCaptionHeight rows.
struct CaptionMask {
    int32_t width = 0;
    std::vector<uint8_t> ink;
    bool At(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < kCaptionHeight &&
               ink[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

// The text set in the caption font; a letter it does not hold is left as a gap.
CaptionMask SetCaption(std::string_view text);

}  // namespace solvane::artgen
