#include "tools/artgen/caption_font.h"

#include <cstddef>
#include <string>

namespace solvane::artgen {

namespace {

struct CaptionGlyph {
    char c;
    const char* rows;  // rows of '#' and '.', separated by spaces, from the cap line down
};

// Drawn by hand on the 11-row cap height; lower case sits on rows 3 to 10.
constexpr CaptionGlyph kGlyphs[] = {
    {'A',
     "..####.. .######. ###..### ##....## ##....## ##....## ######## ######## ##....## "
     "##....## ##....##"},
    {'C',
     "..#####. .####### ###...## ##...... ##...... ##...... ##...... ##...... ###...## "
     ".####### ..#####."},
    {'E',
     "####### ####### ##..... ##..... ###### ###### ##..... ##..... ##..... ####### "
     "#######"},
    {'H',
     "##....## ##....## ##....## ##....## ######## ######## ##....## ##....## ##....## "
     "##....## ##....##"},
    {'P',
     "######. ####### ##...## ##...## ##...## ####### ######. ##..... ##..... ##..... "
     "##....."},
    {'S',
     ".#####. ####### ##...## ##..... ######. .###### .....## .....## ##...## ####### "
     ".#####."},
    {'a',
     "....... ....... ....... .#####. .###### .....## .###### ####### ##...## ####### "
     ".######"},
    {'d',
     ".....## .....## .....## .###### ####### ##...## ##...## ##...## ##...## ####### "
     ".######"},
    {'e',
     "....... ....... ....... .#####. ####### ##...## ####### ####### ##..... ####### "
     ".######"},
    {'h',
     "##..... ##..... ##..... ##.###. ####### ###..## ##...## ##...## ##...## ##...## "
     "##...##"},
    {'i', "## ## .. ## ## ## ## ## ## ## ##"},
    {'l', "## ## ## ## ## ## ## ## ## ## ##"},
    {'n',
     "....... ....... ....... ##.###. ####### ###..## ##...## ##...## ##...## ##...## "
     "##...##"},
    {'o',
     "....... ....... ....... .#####. ####### ##...## ##...## ##...## ##...## ####### "
     ".#####."},
    {'p',
     "....... ....... ....... ######. ####### ##...## ##...## ##...## ##...## ####### "
     "######. ##..... ##..... ##....."},
    {'s',
     "....... ....... ....... .###### ####### ##..... ######. .###### .....## ####### "
     "######."},
    {'t', "...... .##... .##... ###### ###### .##... .##... .##... .##... .##### ..####"},
    {'u',
     "....... ....... ....... ##...## ##...## ##...## ##...## ##...## ##..### ####### "
     ".###.##"},
    {'w',
     ".......... .......... .......... ##......## ##......## ##..##..## ##..##..## "
     "##..##..## ##..##..## ########## .###..###."},
    {'x',
     "....... ....... ....... ##...## ###.### .#####. ..###.. .#####. ###.### ##...## "
     "##...##"},
    {'y',
     "....... ....... ....... ##...## ##...## ##...## ##...## ##...## ##..### ####### "
     ".###.## .....## ######. #####.."},
};

constexpr int32_t kSpaceWidth = 4;
constexpr int32_t kLetterGap = 1;

std::vector<std::string> RowsOf(const char* rows) {
    std::vector<std::string> out(1);
    for (const char* p = rows; *p != '\0'; ++p) {
        if (*p == ' ') {
            out.emplace_back();
        } else {
            out.back().push_back(*p);
        }
    }
    return out;
}

const CaptionGlyph* GlyphOf(char c) {
    for (const CaptionGlyph& glyph : kGlyphs) {
        if (glyph.c == c) return &glyph;
    }
    return nullptr;
}

int32_t AdvanceOf(char c) {
    const CaptionGlyph* glyph = GlyphOf(c);
    if (glyph == nullptr) return kSpaceWidth;
    return static_cast<int32_t>(RowsOf(glyph->rows).front().size()) + kLetterGap;
}

}  // namespace

CaptionMask SetCaption(std::string_view text) {
    int32_t width = 0;
    for (const char c : text) width += AdvanceOf(c);
    if (width > 0 && GlyphOf(text.back()) != nullptr) width -= kLetterGap;
    CaptionMask mask;
    mask.width = width;
    mask.ink.assign(static_cast<std::size_t>(width * kCaptionHeight), 0);
    int32_t penX = 0;
    for (const char c : text) {
        if (const CaptionGlyph* glyph = GlyphOf(c)) {
            const std::vector<std::string> rows = RowsOf(glyph->rows);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                for (std::size_t column = 0; column < rows[row].size(); ++column) {
                    if (rows[row][column] != '#') continue;
                    const auto x = penX + static_cast<int32_t>(column);
                    mask.ink[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                        1;
                }
            }
        }
        penX += AdvanceOf(c);
    }
    return mask;
}

}  // namespace solvane::artgen
