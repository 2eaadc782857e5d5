#include "tools/practice-table/card_glyphs.h"

#include <cstddef>
#include <span>

#include "vision/glyph_match.h"
#include "vision/glyph_table.h"

namespace solvane::practice {

namespace {

constexpr int32_t kMaxGlyphSide = 64;

// Decodes one glyph's run list starting at pos; on return pos is past its code word.
std::optional<GlyphPicture> DecodeGlyph(std::span<const int32_t> table, size_t& pos) {
    GlyphPicture picture;
    std::vector<bool> row;
    bool ink = false;
    while (pos < table.size()) {
        const int32_t word = table[pos++];
        if (word < 0) {
            if (!row.empty() || picture.height == 0) return std::nullopt;
            picture.character = GlyphCodeCharacter(word);
            return picture;
        }
        if (word == 0) {
            if (picture.width == 0) picture.width = static_cast<int32_t>(row.size());
            if (static_cast<int32_t>(row.size()) != picture.width || picture.width == 0) {
                return std::nullopt;
            }
            picture.ink.insert(picture.ink.end(), row.begin(), row.end());
            ++picture.height;
            row.clear();
            ink = false;
            continue;
        }
        if (word > kMaxGlyphSide || row.size() + static_cast<size_t>(word) > kMaxGlyphSide) {
            return std::nullopt;
        }
        row.insert(row.end(), static_cast<size_t>(word), ink);
        ink = !ink;
    }
    return std::nullopt;
}

// The built-in table never changes, and every card drawn looks up two of its glyphs: each set is
// decoded once.
const std::vector<GlyphPicture>& DecodedSet(int32_t setId) {
    static const std::vector<GlyphPicture> ranks = GlyphSetPictures(GLYPHSET_RANK);
    static const std::vector<GlyphPicture> suits = GlyphSetPictures(GLYPHSET_SUIT);
    return setId == GLYPHSET_RANK ? ranks : suits;
}

std::optional<GlyphPicture> FirstOf(int32_t setId, char character, int32_t minHeight,
                                    int32_t maxHeight) {
    for (const GlyphPicture& picture : DecodedSet(setId)) {
        if (picture.character == character && picture.height >= minHeight &&
            picture.height <= maxHeight) {
            return picture;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<GlyphPicture> GlyphSetPictures(int32_t setId) {
    const std::span<const int32_t> table = GlyphTable;
    const size_t header = FindGlyphSet(table, setId);
    std::vector<GlyphPicture> pictures;
    if (header >= table.size()) return pictures;
    size_t pos = header + 3;
    while (pos < table.size() && table[pos] != GLYPHSET_END) {
        auto picture = DecodeGlyph(table, pos);
        if (!picture) return {};
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

std::optional<GlyphPicture> RankPicture(char rank) {
    return FirstOf(GLYPHSET_RANK, rank, 1, kMaxGlyphSide);
}

std::optional<GlyphPicture> SmallSuitPicture(char suit) {
    return FirstOf(GLYPHSET_SUIT, suit, 12, 17);
}

std::optional<GlyphPicture> LargeSuitPicture(char suit) {
    return FirstOf(GLYPHSET_SUIT, suit, 25, 31);
}

}  // namespace solvane::practice
