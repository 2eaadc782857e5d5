#include "vision/glyph_match.h"

#include <algorithm>
#include <array>

#include "vision/glyph_table.h"

namespace solvane {

namespace {

constexpr int32_t kExactThreshold = 100;
constexpr size_t kHeaderWords = 3;

// The built-in sets leave the header's third word at 0 (1 for the empty number set) and nothing
// of theirs reads it; a calibrated set keeps its safety margin there. A margin of 1 would only
// refuse exact ties, which the table order settles, so 1 stays without effect.
int32_t SafetyMargin(int32_t word) {
    return word >= 2 && word <= 100 ? word : 0;
}

// Leaving the shaded edges out leaves out most of what tells two characters' anti-aliased looks
// apart and what told one look from another of the same character, so the scores of the
// comparison over clear pixels lie closer together: half the set's margin, rounded up.
int32_t ClearPixelMargin(int32_t margin) {
    return (margin + 1) / 2;
}

// One picture's side of the walk over a single row: the remainder of the current run and
// whether that run is ink. Entering a run adds its whole length to the ink count when it is ink.
struct RowCursor {
    int64_t remaining = 0;
    bool ink = true;  // the first run entered flips this to paper
    void Enter(int32_t length, int64_t& inkCount) {
        ink = !ink;
        remaining = length;
        if (ink) inkCount += length;
    }
};

// The table word at pos, or the end marker beyond the table, so a walk that runs off a
// malformed table stops instead of reading on.
int32_t WordAt(std::span<const int32_t> table, size_t pos) {
    return pos < table.size() ? table[pos] : -1;
}

bool TableGlyphEnded(std::span<const int32_t> table, size_t pos) {
    return WordAt(table, pos) < 0;
}

// Counts the ink of the rest of a table row and steps over its closing 0.
void SkipTableRow(std::span<const int32_t> table, size_t& pos, RowCursor& cursor, int64_t& ink) {
    while (WordAt(table, pos) > 0) cursor.Enter(table[pos++], ink);
    if (WordAt(table, pos) == 0) ++pos;
}

// Walks one row of each picture in step, adding to the ink counts and the overlap.
void CompareRow(std::span<const int32_t> glyphRow, std::span<const int32_t> table, size_t& pos,
                int64_t& inkG, int64_t& inkT, int64_t& overlap) {
    RowCursor g;
    RowCursor t;
    size_t gi = 0;
    for (;;) {
        while (g.remaining == 0 && gi < glyphRow.size()) g.Enter(glyphRow[gi++], inkG);
        while (t.remaining == 0 && WordAt(table, pos) > 0) t.Enter(table[pos++], inkT);
        if (g.remaining == 0 || t.remaining == 0) break;
        const int64_t step = std::min(g.remaining, t.remaining);
        if (g.ink && t.ink) overlap += step;
        g.remaining -= step;
        t.remaining -= step;
    }
    while (gi < glyphRow.size()) g.Enter(glyphRow[gi++], inkG);
    SkipTableRow(table, pos, t, inkT);
}

int32_t Score(int64_t overlap, int64_t inkG, int64_t inkT) {
    const int64_t most = std::max(inkG, inkT);
    if (most == 0) return 0;
    return static_cast<int32_t>(static_cast<double>(overlap) / static_cast<double>(most) * 100.0);
}

// A glyph's ink as rows of flags, from the runs of a picture or of a table glyph.
using InkRows = std::vector<std::vector<bool>>;

void AppendRun(std::vector<bool>& row, int32_t length, bool ink) {
    row.insert(row.end(), static_cast<size_t>(std::max(length, 0)), ink);
}

InkRows InkOf(const GlyphRuns& glyph) {
    InkRows rows(glyph.RowCount());
    for (size_t r = 0; r < glyph.RowCount(); ++r) {
        bool ink = false;
        for (const int32_t run : glyph.Row(r)) {
            AppendRun(rows[r], run, ink);
            ink = !ink;
        }
    }
    return rows;
}

// The table glyph from word begin up to its code word.
InkRows InkOf(std::span<const int32_t> table, size_t begin) {
    InkRows rows;
    size_t pos = begin;
    while (!TableGlyphEnded(table, pos)) {
        std::vector<bool>& row = rows.emplace_back();
        bool ink = false;
        for (; WordAt(table, pos) > 0; ++pos) {
            AppendRun(row, table[pos], ink);
            ink = !ink;
        }
        if (WordAt(table, pos) == 0) ++pos;
    }
    return rows;
}

int64_t InkCount(const InkRows& rows) {
    int64_t n = 0;
    for (const auto& row : rows) n += std::count(row.begin(), row.end(), true);
    return n;
}

// The score with the picture moved by up to a pixel each way against the table glyph, the best
// of the nine: trimming and cutting put a glyph's corner where its first inked row and column
// happen to lie, and an edge pixel the browser shaded just past the ink tolerance moves it by
// one.
int32_t ShiftedScore(const InkRows& glyph, const InkRows& tableGlyph) {
    const int64_t most = std::max(InkCount(glyph), InkCount(tableGlyph));
    if (most == 0) return 0;
    int64_t bestOverlap = 0;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            int64_t overlap = 0;
            for (size_t r = 0; r < glyph.size(); ++r) {
                const auto tr = static_cast<int64_t>(r) + dy;
                if (tr < 0 || tr >= static_cast<int64_t>(tableGlyph.size())) continue;
                const std::vector<bool>& g = glyph[r];
                const std::vector<bool>& t = tableGlyph[static_cast<size_t>(tr)];
                for (size_t c = 0; c < g.size(); ++c) {
                    const auto tc = static_cast<int64_t>(c) + dx;
                    if (g[c] && tc >= 0 && tc < static_cast<int64_t>(t.size()) &&
                        t[static_cast<size_t>(tc)]) {
                        ++overlap;
                    }
                }
            }
            bestOverlap = std::max(bestOverlap, overlap);
        }
    }
    return Score(bestOverlap, most, most);
}

bool InkAt(const InkRows& rows, int64_t r, int64_t c) {
    if (r < 0 || r >= static_cast<int64_t>(rows.size())) return false;
    const std::vector<bool>& row = rows[static_cast<size_t>(r)];
    return c >= 0 && c < static_cast<int64_t>(row.size()) && row[static_cast<size_t>(c)];
}

// Where a letter falls between pixels decides which of its edge pixels come out within the ink
// tolerance, so the same letter cut at two places differs along its edges. Compared over the
// pixels drawn clearly, at the best of the positions up to a pixel off: the share of agreeing
// ink among the pixels where either has ink. Table ink beyond the picture's rows and the rows
// next to them disagrees.
int32_t ClearPixelScore(const InkRows& glyph, const GlyphEdges& edges, const InkRows& tableGlyph) {
    const int64_t tableInk = InkCount(tableGlyph);
    const auto rows = static_cast<int64_t>(glyph.size());
    const auto columns = rows == 0 ? int64_t{0} : static_cast<int64_t>(glyph[0].size());
    int32_t best = 0;
    for (int64_t dy = -1; dy <= 1; ++dy) {
        for (int64_t dx = -1; dx <= 1; ++dx) {
            int64_t agree = 0;
            int64_t disagree = 0;
            int64_t tableInkSeen = 0;
            for (int64_t r = -1; r <= rows; ++r) {
                const std::vector<bool>& shaded = edges.shaded[static_cast<size_t>(r + 1)];
                for (int64_t c = 0; c < columns; ++c) {
                    const bool tableInked = InkAt(tableGlyph, r + dy, c + dx);
                    tableInkSeen += tableInked ? 1 : 0;
                    if (shaded[static_cast<size_t>(c)]) continue;
                    const bool inked = InkAt(glyph, r, c);
                    if (inked && tableInked) {
                        ++agree;
                    } else if (inked || tableInked) {
                        ++disagree;
                    }
                }
            }
            disagree += tableInk - tableInkSeen;
            if (agree > 0) best = std::max(best, Score(agree, agree + disagree, 0));
        }
    }
    return best;
}

// Edges that belong to this picture: a row above and below it, each as wide as the picture.
bool EdgesFit(const GlyphEdges& edges, const GlyphRuns& glyph) {
    if (edges.shaded.size() != glyph.RowCount() + 2) return false;
    int64_t width = 0;
    if (glyph.RowCount() > 0) {
        for (const int32_t run : glyph.Row(0)) width += run;
    }
    return std::all_of(edges.shaded.begin(), edges.shaded.end(),
                       [&](const auto& row) { return static_cast<int64_t>(row.size()) == width; });
}

}  // namespace

GlyphRuns::GlyphRuns(const Image& glyph, ColorRef paper) {
    const Bgr paperPixel = BgrOf(paper);
    rowEnds_.reserve(static_cast<size_t>(glyph.Height()));
    for (int32_t y = 0; y < glyph.Height(); ++y) {
        const uint8_t* p = glyph.Row(y);
        bool paperRun = true;
        int32_t length = 0;
        for (int32_t x = 0; x < glyph.Width(); ++x, p += 3) {
            const bool isPaper =
                p[0] == paperPixel.b && p[1] == paperPixel.g && p[2] == paperPixel.r;
            if (isPaper != paperRun) {
                runs_.push_back(length);
                paperRun = isPaper;
                length = 0;
            }
            ++length;
        }
        runs_.push_back(length);
        rowEnds_.push_back(runs_.size());
    }
}

std::span<const int32_t> GlyphRuns::Row(size_t row) const {
    const size_t begin = row == 0 ? 0 : rowEnds_[row - 1];
    return std::span<const int32_t>(runs_).subspan(begin, rowEnds_[row] - begin);
}

std::string GlyphRuns::RunText() const {
    std::string text = ",";
    for (size_t row = 0; row < RowCount(); ++row) {
        for (const int32_t run : Row(row)) text += std::to_string(run) + ",";
        text += row + 1 < RowCount() ? "0," : "0,-1";
    }
    return text;
}

int32_t ScoreGlyph(const GlyphRuns& glyph, std::span<const int32_t> table, size_t& pos) {
    int64_t inkG = 0;
    int64_t inkT = 0;
    int64_t overlap = 0;
    size_t row = 0;
    for (; row < glyph.RowCount() && !TableGlyphEnded(table, pos); ++row) {
        CompareRow(glyph.Row(row), table, pos, inkG, inkT, overlap);
    }
    // Whichever picture is taller: the rest of its rows count only towards its own ink.
    for (; row < glyph.RowCount(); ++row) {
        RowCursor g;
        for (const int32_t run : glyph.Row(row)) g.Enter(run, inkG);
    }
    while (!TableGlyphEnded(table, pos)) {
        RowCursor t;
        SkipTableRow(table, pos, t, inkT);
    }
    if (pos < table.size()) ++pos;  // the code word
    return Score(overlap, inkG, inkT);
}

bool SetHasSafetyMargin(std::span<const int32_t> table, int32_t setId) {
    const size_t header = FindGlyphSet(table, setId);
    return header + kHeaderWords <= table.size() && SafetyMargin(table[header + 2]) > 0;
}

size_t FindGlyphSet(std::span<const int32_t> table, int32_t setId) {
    size_t header = 0;
    while (header + kHeaderWords <= table.size()) {
        if (table[header] == setId) return header;
        const auto end =
            std::find(table.begin() + static_cast<std::ptrdiff_t>(header + kHeaderWords),
                      table.end(), GLYPHSET_END);
        if (end == table.end()) break;
        header = static_cast<size_t>(end - table.begin()) + 1;
    }
    return table.size();
}

namespace {

// How a walk over a set scores each table glyph.
enum class Comparison {
    InPlace,      // the run lists as they stand
    Shifted,      // the best of the picture's positions up to a pixel off
    ClearPixels,  // shifted, and only over the pixels the edges say were drawn clearly
};

// One walk over a set: the best glyph reaching the threshold, refused when a glyph of another
// character scores within the margin of it.
char BestOfSet(const GlyphRuns& glyph, std::span<const int32_t> table, size_t first,
               int32_t threshold, int32_t margin, Comparison comparison, const GlyphEdges* edges) {
    int32_t best = 0;
    char answer = '.';
    // The best score of each character, for the margin over the nearest other character.
    std::array<int32_t, 256> bestOf{};
    const InkRows ink = comparison != Comparison::InPlace ? InkOf(glyph) : InkRows{};
    size_t pos = first;
    while (pos < table.size() && table[pos] != GLYPHSET_END) {
        const size_t start = pos;
        int32_t score = ScoreGlyph(glyph, table, pos);
        if (comparison == Comparison::Shifted) {
            score = std::max(score, ShiftedScore(ink, InkOf(table, start)));
        } else if (comparison == Comparison::ClearPixels) {
            score = ClearPixelScore(ink, *edges, InkOf(table, start));
        }
        const bool coded = TableGlyphEnded(table, pos - 1);
        if (coded) {
            const char character = GlyphCodeCharacter(table[pos - 1]);
            int32_t& ofCharacter = bestOf[static_cast<unsigned char>(character)];
            ofCharacter = std::max(ofCharacter, score);
            if (score >= threshold && score > best) {
                best = score;
                answer = character;
            }
        }
        if (pos == start) break;  // a glyph without words: nothing left to walk
    }
    if (margin == 0 || answer == '.') return answer;
    for (size_t c = 0; c < bestOf.size(); ++c) {
        if (c != static_cast<unsigned char>(answer) && best - bestOf[c] < margin) return '.';
    }
    return answer;
}

}  // namespace

char MatchGlyph(const GlyphRuns& glyph, std::span<const int32_t> table, int32_t setId, bool exact,
                const GlyphEdges* edges) {
    const size_t header = FindGlyphSet(table, setId);
    if (header == table.size()) return '.';
    const int32_t threshold = exact ? kExactThreshold : table[header + 1];
    const int32_t margin = SafetyMargin(table[header + 2]);
    const size_t first = header + kHeaderWords;
    const char answer =
        BestOfSet(glyph, table, first, threshold, margin, Comparison::InPlace, nullptr);
    // A set with a margin is a calibration of a browser's drawing: a glyph none of its looks
    // matches in place is tried a pixel off, then without its shaded edges. The built-in sets
    // compare as they always did, and an exact match is one in place.
    if (answer != '.' || margin == 0 || exact) return answer;
    const char shifted =
        BestOfSet(glyph, table, first, threshold, margin, Comparison::Shifted, nullptr);
    if (shifted != '.' || edges == nullptr || !EdgesFit(*edges, glyph)) return shifted;
    return BestOfSet(glyph, table, first, threshold, ClearPixelMargin(margin),
                     Comparison::ClearPixels, edges);
}

}  // namespace solvane
