#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"

namespace solvane {

// A picture as run lengths: per row, runs of paper and of ink alternating from a paper run (a row
// that starts with ink starts with a paper run of length 0). Row ends are kept apart from the
// runs, so a zero-length run can never be taken for the end of a row.
class GlyphRuns {
  public:
    // Runs of the image: pixels equal to paper in all three bytes against all others.
    GlyphRuns(const Image& glyph, ColorRef paper);

    size_t RowCount() const { return rowEnds_.size(); }
    // The runs of one row, paper first; row < RowCount().
    std::span<const int32_t> Row(size_t row) const;

    // The run list in the table's own text form: ",r,r,...,0," per row, the last row ending
    // "0,-1" where a table glyph has its code word.
    std::string RunText() const;

  private:
    std::vector<int32_t> runs_;
    std::vector<size_t> rowEnds_;
};

// Which pixels around a glyph picture were drawn as neither ink nor paper: the shaded edges of a
// browser's anti-aliased letter. Row 0 is the row above the picture, row r + 1 its row r, the
// last row the one below; each row is as wide as the picture. A pixel beyond the drawn picture
// is shaded, since nothing is known of it.
struct GlyphEdges {
    std::vector<std::vector<bool>> shaded;
};

// How well a picture matches the table glyph starting at word `pos`: the integer part of
// overlap / max(ink of either) x 100, 0 when neither has ink. Walks both run lists in step.
// Reads nothing outside the table; on return `pos` is just past the glyph's code word.
int32_t ScoreGlyph(const GlyphRuns& glyph, std::span<const int32_t> table, size_t& pos);

// The character of the best glyph of the set with id `setId` in the table scoring at least the
// set's threshold (100 when exact); the earlier glyph wins a tie. "." when none qualifies, the
// set is empty or no set has that id. A set whose header carries a safety margin M (its third
// word, 2 to 100) also answers "." when a glyph of another character scores within M of the
// best: a glyph that cannot be told apart is refused rather than guessed. Such a set (a
// calibration of a browser's drawing) tries a glyph it cannot read in place once more, scoring
// each table glyph at the best of the picture's positions up to one pixel off each way; and
// given the glyph's edges, a last time comparing only the pixels drawn clearly as ink or paper.
char MatchGlyph(const GlyphRuns& glyph, std::span<const int32_t> table, int32_t setId, bool exact,
                const GlyphEdges* edges = nullptr);

// Whether the set with id `setId` carries a safety margin: a calibration of a browser's drawing,
// the only kind of set that MatchGlyph's edges serve.
bool SetHasSafetyMargin(std::span<const int32_t> table, int32_t setId);

// The word index of the header of the set with id `setId`, or table.size() when there is none.
// Only set headers are compared, never the runs inside a set.
size_t FindGlyphSet(std::span<const int32_t> table, int32_t setId);

}  // namespace solvane
