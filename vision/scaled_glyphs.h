#pragma once

// Glyphs at a display scale. A browser draws the card's letters larger at a scale; our practice
// game draws each page pixel of a glyph's ink as the screen pixels it covers, counted from the
// glyph's first ink column, and keeps the one blank column on each side that every cut glyph has.

#include <cstdint>
#include <span>
#include <vector>

#include "base/display_scale.h"
#include "vision/glyph_art.h"

namespace solvane {

// A glyph drawn for 100 % as it looks at the scale; the glyph itself at 100 %.
GlyphArt ScaledGlyph(const GlyphArt& glyph, const DisplayScale& scale);

// The sets of a glyph table as art; empty when the words are not a well-formed table.
std::vector<GlyphSetArt> GlyphSetsOfTable(std::span<const int32_t> words);

// A whole table with every glyph at the scale; the words themselves at 100 %, and empty for a
// malformed table.
std::vector<int32_t> ScaledGlyphTable(std::span<const int32_t> words, const DisplayScale& scale);

}  // namespace solvane
