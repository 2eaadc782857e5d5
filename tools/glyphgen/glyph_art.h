#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::glyphgen {

// One glyph as drawn: its character and its rows of '.' (paper) and '#' (ink).
struct GlyphArt {
    char character = 0;
    std::vector<std::string> rows;
};

// One glyph set as drawn: the three header words and the glyphs in table order.
struct GlyphSetArt {
    int32_t id = 0;
    int32_t threshold = 0;
    int32_t reserved = 0;
    std::vector<GlyphArt> glyphs;
};

// The art files of the table, in table order, inside the art folder.
inline constexpr std::string_view kGlyphArtFiles[] = {"number.txt", "rank.txt", "suit.txt"};

// Parses one art file. False with a message naming the line when the text breaks the layout:
// rows of unequal length, ink in a side column, an empty glyph, an unknown line.
bool ParseGlyphSet(std::string_view text, GlyphSetArt& set, std::string& error);

// The glyph's run list without its code word: per row the run lengths from a paper run, then 0.
std::vector<int32_t> GlyphRunWords(const GlyphArt& glyph);

// The whole table: each set's header, its glyphs with code words, and the end marker.
std::vector<int32_t> GlyphTableWords(const std::vector<GlyphSetArt>& sets);

// The C++ source of vision/glyph_table.cpp for these sets.
std::string GlyphTableSource(const std::vector<GlyphSetArt>& sets);

// Reads every art file from the folder and returns the table's source; false and a message
// when a file is missing or malformed.
bool GenerateGlyphTableSource(const std::filesystem::path& artFolder, std::string& source,
                              std::string& error);

}  // namespace solvane::glyphgen
