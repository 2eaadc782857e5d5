#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace solvane::practice {

// A glyph of the recogniser's table as a picture: ink or paper per pixel, row by row, with the
// blank column on each side that every table glyph carries.
struct GlyphPicture {
    char character = '.';
    int32_t width = 0;
    int32_t height = 0;
    std::vector<bool> ink;
    bool InkAt(int32_t x, int32_t y) const {
        return ink[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// The glyphs of one set of GlyphTable in table order; empty when the set is missing or
// malformed.
std::vector<GlyphPicture> GlyphSetPictures(int32_t setId);

// The picture printed for a rank letter (the zero-shaped glyph for t), for a small suit (hole
// cards, at most 17 rows to fit their box) and for a large suit (board cards); none when the
// table has no such glyph.
std::optional<GlyphPicture> RankPicture(char rank);
std::optional<GlyphPicture> SmallSuitPicture(char suit);
std::optional<GlyphPicture> LargeSuitPicture(char suit);

}  // namespace solvane::practice
