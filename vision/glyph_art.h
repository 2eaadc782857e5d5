#pragma once

// The glyph sets as drawn text, the format of res/glyphs and of a user's calibrated glyph file:
// a "set ID THRESHOLD RESERVED" line, then per glyph a "glyph C" line and its rows of '.' (paper)
// and '#' (ink), blocks apart by blank lines; lines starting with // are notes. A calibrated file
// says before its first set, in a "scale P %" line, the display scale its glyphs were cut at.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_scale.h"
#include "base/image.h"

namespace solvane {

// One glyph as drawn: its character and its rows of '.' (paper) and '#' (ink).
struct GlyphArt {
    char character = 0;
    std::vector<std::string> rows;
    friend bool operator==(const GlyphArt&, const GlyphArt&) = default;
};

// One glyph set as drawn: the three header words and the glyphs in table order.
struct GlyphSetArt {
    int32_t id = 0;
    int32_t threshold = 0;
    int32_t reserved = 0;
    std::vector<GlyphArt> glyphs;
};

// Parses one set's text. False with a message naming the line when the text breaks the layout:
// rows of unequal length, ink in a side column, an empty glyph, an unknown line.
bool ParseGlyphSet(std::string_view text, GlyphSetArt& set, std::string& error);

// Parses a text of several sets, each starting at its "set" line (notes before the first set
// are allowed). False with a message naming the line on any fault, or on a set id given twice.
bool ParseGlyphSets(std::string_view text, std::vector<GlyphSetArt>& sets, std::string& error);

// The scale of the text's "scale" line; nothing when it has none, as the built-in sets and files
// from before scales were recorded. ParseGlyphSets refuses a scale line it cannot read.
std::optional<DisplayScale> GlyphTextScale(std::string_view text);

// The line that records the scale, with its line break.
std::string GlyphScaleLine(const DisplayScale& scale);

// The sets as text that ParseGlyphSets reads back unchanged.
std::string FormatGlyphSets(const std::vector<GlyphSetArt>& sets);

// The glyph's run list without its code word: per row the run lengths from a paper run, then 0.
std::vector<int32_t> GlyphRunWords(const GlyphArt& glyph);

// The whole table: each set's header, its glyphs with code words, and the end marker.
std::vector<int32_t> GlyphTableWords(const std::vector<GlyphSetArt>& sets);

// A cut glyph picture as art: pixels equal to paper in all three bytes are paper, all others
// ink, as the recogniser sees them.
GlyphArt GlyphArtOf(const Image& glyph, ColorRef paper, char character);

}  // namespace solvane
