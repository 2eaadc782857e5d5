#include "tools/practice-table/dusk_card_font.h"

#include <algorithm>
#include <cmath>

#include "tools/practice-table/pixel_font.h"

namespace solvane::practice {

namespace {

constexpr int32_t kRankScale = 2;

// A blank picture of the given ink size with the blank side columns added.
GlyphPicture BlankPicture(char character, int32_t inkWidth, int32_t height) {
    GlyphPicture picture;
    picture.character = character;
    picture.width = inkWidth + 2;
    picture.height = height;
    picture.ink.assign(static_cast<size_t>(picture.width * height), false);
    return picture;
}

void SetInk(GlyphPicture& picture, int32_t x, int32_t y) {
    picture.ink[static_cast<size_t>(y * picture.width + x + 1)] = true;
}

// A caption-font character doubled, cut to its inked columns.
GlyphPicture DoubledFontCharacter(char fontCharacter, char character) {
    const GlyphRows rows = FontGlyph(fontCharacter);
    int32_t first = kGlyphWidth;
    int32_t last = -1;
    for (int32_t row = 0; row < kCapHeight; ++row) {
        for (int32_t column = 0; column < kGlyphWidth; ++column) {
            if ((rows[static_cast<size_t>(row)] & (0x10 >> column)) == 0) continue;
            first = std::min(first, column);
            last = std::max(last, column);
        }
    }
    if (last < first) return {};
    GlyphPicture picture =
        BlankPicture(character, (last - first + 1) * kRankScale, kCapHeight * kRankScale);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width - 2; ++x) {
            const int32_t column = first + x / kRankScale;
            if ((rows[static_cast<size_t>(y / kRankScale)] & (0x10 >> column)) != 0) {
                SetInk(picture, x, y);
            }
        }
    }
    return picture;
}

bool InCircle(double u, double v, double cu, double cv, double r) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= r * r;
}

// Whether the point (u, v) of the square [-1, 1] x [-1, 1], v downwards, is inside the suit.
bool SuitInk(char suit, double u, double v) {
    switch (suit) {
        case 'd':
            return std::abs(u) / 0.8 + std::abs(v) <= 1.0;
        case 'h':
            return InCircle(u, v, -0.45, -0.4, 0.5) || InCircle(u, v, 0.45, -0.4, 0.5) ||
                   (v >= -0.4 && std::abs(u) <= 0.95 * (1.0 - v) / 1.4);
        case 's':
            return InCircle(u, v, -0.45, 0.2, 0.45) || InCircle(u, v, 0.45, 0.2, 0.45) ||
                   (v <= 0.2 && std::abs(u) <= 0.9 * (v + 1.0) / 1.2) ||
                   (v >= 0.3 && std::abs(u) <= 0.12 + 0.4 * (v - 0.3));
        case 'c':
            return InCircle(u, v, 0.0, -0.5, 0.42) || InCircle(u, v, -0.5, 0.15, 0.42) ||
                   InCircle(u, v, 0.5, 0.15, 0.42) ||
                   (v >= 0.0 && std::abs(u) <= 0.12 + 0.4 * std::max(0.0, v - 0.4));
        default:
            return false;
    }
}

}  // namespace

std::vector<GlyphPicture> DuskRankPictures(char rank) {
    switch (rank) {
        case 't':
            return {DoubledFontCharacter('1', '1'), DoubledFontCharacter('0', 't')};
        case 'j':
        case 'q':
        case 'k':
        case 'a':
            return {DoubledFontCharacter(static_cast<char>(rank - 'a' + 'A'), rank)};
        default:
            if (rank >= '2' && rank <= '9') return {DoubledFontCharacter(rank, rank)};
            return {};
    }
}

GlyphPicture DuskSuitPicture(char suit, int32_t side) {
    GlyphPicture picture = BlankPicture(suit, side, side);
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const double u = (2.0 * x + 1.0) / side - 1.0;
            const double v = (2.0 * y + 1.0) / side - 1.0;
            if (SuitInk(suit, u, v)) SetInk(picture, x, y);
        }
    }
    return picture;
}

}  // namespace solvane::practice
