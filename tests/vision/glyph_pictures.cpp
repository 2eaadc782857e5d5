#include "tests/vision/glyph_pictures.h"

#include <span>

#include "vision/glyph_table.h"

namespace solvane::testing {

std::vector<TableGlyph> GlyphsOfSet(int32_t setId) {
    const std::span<const int32_t> table = GlyphTable;
    size_t pos = 0;
    while (pos < table.size() && table[pos] != setId) {
        while (pos < table.size() && table[pos] != GLYPHSET_END) ++pos;
        ++pos;
    }
    std::vector<TableGlyph> glyphs;
    if (pos >= table.size()) return glyphs;
    pos += 3;
    TableGlyph glyph;
    std::vector<int32_t> row;
    for (; pos < table.size() && table[pos] != GLYPHSET_END; ++pos) {
        const int32_t word = table[pos];
        if (word > 0) {
            row.push_back(word);
        } else if (word == 0) {
            int32_t width = 0;
            for (const int32_t run : row) width += run;
            glyph.width = width;
            glyph.rows.push_back(row);
            row.clear();
        } else {
            glyph.character = GlyphCodeCharacter(word);
            glyph.height = static_cast<int32_t>(glyph.rows.size());
            glyphs.push_back(glyph);
            glyph = TableGlyph{};
        }
    }
    return glyphs;
}

std::vector<std::string> ArtOf(const TableGlyph& glyph) {
    std::vector<std::string> art;
    for (const auto& runs : glyph.rows) {
        std::string line;
        bool ink = false;
        for (const int32_t run : runs) {
            line.append(static_cast<size_t>(run), ink ? '#' : '.');
            ink = !ink;
        }
        art.push_back(line);
    }
    return art;
}

Image PictureOf(const std::vector<std::string>& art, ColorRef ink, ColorRef paper) {
    const int32_t height = static_cast<int32_t>(art.size());
    const int32_t width = height == 0 ? 0 : static_cast<int32_t>(art.front().size());
    Image picture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const char c = art[static_cast<size_t>(y)][static_cast<size_t>(x)];
            picture.Set(x, y, BgrOf(c == '.' ? paper : ink));
        }
    }
    return picture;
}

void Paint(Image& target, const Image& picture, int32_t x, int32_t y) {
    for (int32_t j = 0; j < picture.Height(); ++j) {
        for (int32_t i = 0; i < picture.Width(); ++i) {
            if (target.Contains(x + i, y + j)) target.Set(x + i, y + j, picture.At(i, j));
        }
    }
}

Image Filled(int32_t width, int32_t height, ColorRef colour) {
    Image image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) image.Set(x, y, BgrOf(colour));
    }
    return image;
}

}  // namespace solvane::testing
