#include "vision/scaled_glyphs.h"

#include <optional>
#include <string>

#include "vision/glyph_table.h"

namespace solvane {

namespace {

constexpr char kPaper = '.';
constexpr char kInk = '#';
// No glyph row is wider than this; a longer run is a broken table.
constexpr int32_t kMaxRowWidth = 1000;

bool RowIsBlank(const std::string& row) {
    return row.find(kInk) == std::string::npos;
}

// One glyph's runs from pos, past its code word; none when the runs break the format.
std::optional<GlyphArt> DecodeGlyph(std::span<const int32_t> words, size_t& pos) {
    GlyphArt glyph;
    std::string row;
    bool ink = false;
    while (pos < words.size()) {
        const int32_t word = words[pos++];
        if (word < 0) {
            if (!row.empty() || glyph.rows.empty()) return std::nullopt;
            glyph.character = GlyphCodeCharacter(word);
            return glyph;
        }
        if (word == 0) {
            if (row.empty() || (!glyph.rows.empty() && row.size() != glyph.rows[0].size())) {
                return std::nullopt;
            }
            glyph.rows.push_back(std::move(row));
            row.clear();
            ink = false;
            continue;
        }
        if (word > kMaxRowWidth || row.size() + static_cast<size_t>(word) > kMaxRowWidth) {
            return std::nullopt;
        }
        row.append(static_cast<size_t>(word), ink ? kInk : kPaper);
        ink = !ink;
    }
    return std::nullopt;
}

}  // namespace

GlyphArt ScaledGlyph(const GlyphArt& glyph, const DisplayScale& scale) {
    if (scale.IsUnit() || glyph.rows.empty() || glyph.rows[0].size() < 2) return glyph;
    const auto width = static_cast<int32_t>(glyph.rows[0].size());
    const auto height = static_cast<int32_t>(glyph.rows.size());
    // The side columns stay one pixel: they are the paper a cut keeps beside the ink.
    const int32_t inner = width - 2;
    GlyphArt scaled{glyph.character, {}};
    for (int32_t y = 0; y < height; ++y) {
        std::string row(static_cast<size_t>(scale.Px(inner) + 2), kPaper);
        for (int32_t x = 0; x < inner; ++x) {
            if (glyph.rows[static_cast<size_t>(y)][static_cast<size_t>(x + 1)] != kInk) continue;
            for (int32_t sx = scale.Px(x); sx < scale.Px(x + 1); ++sx) {
                row[static_cast<size_t>(sx + 1)] = kInk;
            }
        }
        for (int32_t sy = scale.Px(y); sy < scale.Px(y + 1); ++sy) scaled.rows.push_back(row);
    }
    // A cut is trimmed to its ink rows.
    while (!scaled.rows.empty() && RowIsBlank(scaled.rows.back())) scaled.rows.pop_back();
    while (!scaled.rows.empty() && RowIsBlank(scaled.rows.front())) {
        scaled.rows.erase(scaled.rows.begin());
    }
    return scaled;
}

std::vector<GlyphSetArt> GlyphSetsOfTable(std::span<const int32_t> words) {
    std::vector<GlyphSetArt> sets;
    size_t pos = 0;
    while (pos < words.size()) {
        if (words.size() - pos < 3) return {};
        GlyphSetArt set{words[pos], words[pos + 1], words[pos + 2], {}};
        pos += 3;
        while (pos < words.size() && words[pos] != GLYPHSET_END) {
            std::optional<GlyphArt> glyph = DecodeGlyph(words, pos);
            if (!glyph) return {};
            set.glyphs.push_back(std::move(*glyph));
        }
        if (pos >= words.size()) return {};
        ++pos;
        sets.push_back(std::move(set));
    }
    return sets;
}

std::vector<int32_t> ScaledGlyphTable(std::span<const int32_t> words, const DisplayScale& scale) {
    if (scale.IsUnit()) return {words.begin(), words.end()};
    std::vector<GlyphSetArt> sets = GlyphSetsOfTable(words);
    for (GlyphSetArt& set : sets) {
        for (GlyphArt& glyph : set.glyphs) glyph = ScaledGlyph(glyph, scale);
    }
    return GlyphTableWords(sets);
}

}  // namespace solvane
