#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace solvane::practice {

// A 5 x 9 pixel font (7 rows above the baseline, 2 below) for captions, labels and chrome text.
// Every character advances 6 pixels, so a caption of n characters is 6n - 1 pixels wide.
inline constexpr int32_t kGlyphWidth = 5;
inline constexpr int32_t kGlyphHeight = 9;
inline constexpr int32_t kGlyphAdvance = 6;
inline constexpr int32_t kCapHeight = 7;

// Row bits of one character, bit 4 the left-most column. Characters without a picture are
// drawn as blanks.
using GlyphRows = std::array<uint8_t, kGlyphHeight>;
GlyphRows FontGlyph(char c);

// Width in pixels of text drawn at the given scale.
int32_t TextWidth(std::string_view text, int32_t scale = 1);

}  // namespace solvane::practice
