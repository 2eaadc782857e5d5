#pragma once

// The glyph table the recogniser reads: the built-in GlyphTable, or a table built at start-up
// from a user's glyph file, whose sets take the place of the built-in sets with the same ids.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/display_scale.h"

namespace solvane {

// The table every TextRecog read uses now.
std::span<const int32_t> ActiveGlyphTable();

// Makes these words the table of every later read; UseBuiltInGlyphTable goes back. Called at
// start-up or by a test, before reads run (the table is process-wide, UI thread only).
void UseGlyphTable(std::vector<int32_t> words);
void UseBuiltInGlyphTable();
// The built-in table drawn at a display scale (ScaledGlyphTable); at 100 % the built-in one.
void UseBuiltInGlyphTableAt(const DisplayScale& scale);
// Whether a table other than the built-in one is in use.
bool UsingOwnGlyphTable();

// What a glyph file gave: the merged table and the number of glyphs read from the file.
struct GlyphFileTable {
    std::vector<int32_t> words;
    int32_t glyphs = 0;
    // The scale the file says its glyphs were cut at; nothing when it does not say.
    std::optional<DisplayScale> scale;
    std::string error;  // empty when the file was read
};

// Reads a glyph file (one or more sets in the format of res/glyphs) and merges it with the
// built-in table: the file's sets replace the built-in sets with their ids, the others stay.
// On a missing or malformed file the error says which line and why, and words stay empty.
GlyphFileTable LoadGlyphFile(const std::filesystem::path& file);

}  // namespace solvane
