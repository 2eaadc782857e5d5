#pragma once

// The dusk skin's card print: ranks in a blocky face (the caption font at twice its size) and
// suits drawn from circles and triangles, unlike any glyph of the built-in table.

#include <cstdint>
#include <vector>

#include "tools/practice-table/card_glyphs.h"

namespace solvane::practice {

// Side of the square a suit is drawn in: hole cards, board cards.
inline constexpr int32_t kDuskSmallSuitSide = 13;
inline constexpr int32_t kDuskLargeSuitSide = 23;

// The pictures printed for a rank letter, left to right: one glyph, or for the ten a one and a
// zero; empty for a letter that is not a rank. Each carries a blank column on both sides.
std::vector<GlyphPicture> DuskRankPictures(char rank);

// A suit (h, c, d, s) in a square of the given side, with a blank column on both sides; a
// picture without ink for any other letter.
GlyphPicture DuskSuitPicture(char suit, int32_t side);

}  // namespace solvane::practice
