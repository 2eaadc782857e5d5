#include "vision/active_glyph_table.h"

#include <fstream>
#include <set>
#include <sstream>

#include "vision/glyph_art.h"
#include "vision/glyph_table.h"
#include "vision/scaled_glyphs.h"

namespace solvane {

namespace {

struct OwnTable {
    bool inUse = false;
    std::vector<int32_t> words;
};

OwnTable& Own() {
    static OwnTable table;
    return table;
}

// The built-in sets whose ids the file does not give, word for word.
std::vector<int32_t> BuiltInSetsExcept(const std::set<int32_t>& ids) {
    std::vector<int32_t> words;
    const std::span<const int32_t> table = GlyphTable;
    size_t pos = 0;
    while (pos < table.size()) {
        size_t end = pos + 3;
        while (end < table.size() && table[end] != GLYPHSET_END) ++end;
        if (end >= table.size()) break;
        if (!ids.contains(table[pos])) {
            words.insert(words.end(), table.begin() + static_cast<std::ptrdiff_t>(pos),
                         table.begin() + static_cast<std::ptrdiff_t>(end + 1));
        }
        pos = end + 1;
    }
    return words;
}

}  // namespace

std::span<const int32_t> ActiveGlyphTable() {
    const OwnTable& own = Own();
    if (own.inUse) return own.words;
    return GlyphTable;
}

void UseGlyphTable(std::vector<int32_t> words) {
    Own().words = std::move(words);
    Own().inUse = true;
}

void UseBuiltInGlyphTable() {
    Own().words.clear();
    Own().inUse = false;
}

void UseBuiltInGlyphTableAt(const DisplayScale& scale) {
    if (scale.IsUnit()) {
        UseBuiltInGlyphTable();
        return;
    }
    UseGlyphTable(ScaledGlyphTable(GlyphTable, scale));
}

bool UsingOwnGlyphTable() {
    return Own().inUse;
}

GlyphFileTable LoadGlyphFile(const std::filesystem::path& file) {
    GlyphFileTable result;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = file.string() + ": cannot read the file";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<GlyphSetArt> sets;
    if (!ParseGlyphSets(text.str(), sets, result.error)) {
        result.error = file.string() + ": " + result.error;
        return result;
    }
    result.scale = GlyphTextScale(text.str());
    std::set<int32_t> ids;
    for (const GlyphSetArt& set : sets) {
        ids.insert(set.id);
        result.glyphs += static_cast<int32_t>(set.glyphs.size());
    }
    result.words = BuiltInSetsExcept(ids);
    const std::vector<int32_t> own = GlyphTableWords(sets);
    result.words.insert(result.words.end(), own.begin(), own.end());
    return result;
}

}  // namespace solvane
