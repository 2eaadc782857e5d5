// Arbitrary bytes as a user's glyph file: parsing never fails but with a message; a file that
// parses writes out and reads back the same sets, and the table built from it serves a match.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "vision/glyph_art.h"
#include "vision/glyph_match.h"
#include "vision/glyph_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace solvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<GlyphSetArt> sets;
    std::string error;
    if (!ParseGlyphSets(text, sets, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<GlyphSetArt> again;
    if (!ParseGlyphSets(FormatGlyphSets(sets), again, error) || again.size() != sets.size()) {
        std::abort();
    }
    for (size_t i = 0; i < sets.size(); ++i) {
        if (again[i].id != sets[i].id || again[i].threshold != sets[i].threshold ||
            again[i].glyphs != sets[i].glyphs) {
            std::abort();
        }
    }
    const std::vector<int32_t> table = GlyphTableWords(sets);
    // A black picture with one white dot: black is the paper.
    Image glyph(5, 4);
    glyph.Set(2, 1, Bgr{255, 255, 255});
    for (const GlyphSetArt& set : sets) {
        MatchGlyph(GlyphRuns(glyph, MakeColorRef(0, 0, 0)), table, set.id, false);
    }
    return 0;
}
