#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "vision/glyph_art.h"

namespace solvane::glyphgen {

// The art format itself is the recogniser's (vision/glyph_art.h): the program reads a user's
// glyph file with it at start-up. This tool turns the built-in art into source code.
using solvane::GlyphArt;
using solvane::GlyphRunWords;
using solvane::GlyphSetArt;
using solvane::GlyphTableWords;
using solvane::ParseGlyphSet;

// The art files of the table, in table order, inside the art folder.
inline constexpr std::string_view kGlyphArtFiles[] = {"number.txt", "rank.txt", "suit.txt"};

// The C++ source of vision/glyph_table.cpp for these sets.
std::string GlyphTableSource(const std::vector<GlyphSetArt>& sets);

// Reads every art file from the folder and returns the table's source; false and a message
// when a file is missing or malformed.
bool GenerateGlyphTableSource(const std::filesystem::path& artFolder, std::string& source,
                              std::string& error);

}  // namespace solvane::glyphgen
