#include "vision/text_recog.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "base/bmp_file.h"
#include "base/debug_log.h"
#include "base/geometry.h"
#include "vision/active_glyph_table.h"
#include "vision/bitmap_checksum.h"
#include "vision/capture.h"
#include "vision/color_search.h"
#include "vision/glyph_match.h"
#include "vision/glyph_table.h"

namespace solvane {

namespace {

// Glyphs saved by capture mode in this process: their count and checksums. Kept for the life of
// the process so that a picture met again is not saved twice.
struct CaptureLog {
    int32_t saved = 0;
    std::vector<uint32_t> checksums;
};

CaptureLog& ProcessCaptureLog() {
    static CaptureLog log;
    return log;
}

bool ColumnHasInk(const Image& bitmap, int32_t column, int32_t lastRow, Bgr ink) {
    for (int32_t y = 0; y <= lastRow; ++y) {
        if (bitmap.At(column, y) == ink) return true;
    }
    return false;
}

// The last column, or row, to examine: the rectangle's extent cut to the picture; -1 when there
// is none. Clamped in 64 bits so that sides far apart cannot wrap into a huge positive bound.
int32_t LastIndex(int32_t low, int32_t high, int32_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{high} - low, -1, int64_t{size} - 1));
}

int32_t LastColumn(const Image& bitmap, int32_t left, int32_t right) {
    return LastIndex(left, right, bitmap.Width());
}

int32_t LastRow(const Image& bitmap, int32_t top, int32_t bottom) {
    return LastIndex(top, bottom, bitmap.Height());
}

// The next search column after a glyph from A to E; never at or before the glyph's first ink,
// so a gap below 1 cannot read the same glyph again and again.
int32_t NextSearchColumn(int32_t start, int32_t end, int32_t gap) {
    const int64_t next = std::max<int64_t>(int64_t{end} + gap - 1, int64_t{start} + 1);
    return static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

// A pixel the two-colour picture made paper although it was drawn neither as paper nor within
// the ink tolerance; beyond the captured picture, unknown and so shaded too.
GlyphEdges ShadedEdges(const Image& captured, const Image& separated, ColorRef ink, ColorRef paper,
                       const Rect& around) {
    const Bgr inkPixel = BgrOf(ink);
    const Bgr paperPixel = BgrOf(paper);
    GlyphEdges edges;
    for (int32_t y = around.top; y <= around.bottom; ++y) {
        std::vector<bool>& row = edges.shaded.emplace_back();
        for (int32_t x = around.left; x <= around.right; ++x) {
            const bool known = captured.Contains(x, y) && separated.Contains(x, y);
            row.push_back(!known ||
                          (separated.At(x, y) != inkPixel && captured.At(x, y) != paperPixel));
        }
    }
    return edges;
}

}  // namespace

void TextRecog::Init(platform::WindowHandle window, int32_t originX, int32_t originY,
                     int32_t glyphSet) {
    window_ = window;
    originX_ = originX;
    originY_ = originY;
    glyphSet_ = glyphSet;
}

std::string TextRecog::ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                ColorRef ink, ColorRef paper, bool capture, int32_t tolerance,
                                int32_t gap, bool trim) {
    const std::string prefix = capture ? CaptureFilePrefix(programPath_) : std::string();
    std::string text;
    // Only a calibration of a browser's drawing looks at the edges; the built-in sets cost
    // nothing more.
    const bool withEdges = SetHasSafetyMargin(ActiveGlyphTable(), glyphSet_);
    for (const CutGlyph& glyph : CutGlyphsWithEdges(left, top, right, bottom, ink, paper, tolerance,
                                                    gap, trim, withEdges)) {
        const char ch =
            RecognizeGlyph(glyph.picture, paper, capture, withEdges ? &glyph.edges : nullptr);
        if (ch == '.' && capture) CaptureGlyph(glyph.picture, paper, prefix);
        text += ch;
    }
    return text;
}

std::vector<Image> TextRecog::CutGlyphs(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                        ColorRef ink, ColorRef paper, int32_t tolerance,
                                        int32_t gap, bool trim) const {
    std::vector<Image> pictures;
    for (CutGlyph& glyph :
         CutGlyphsWithEdges(left, top, right, bottom, ink, paper, tolerance, gap, trim, false)) {
        pictures.push_back(std::move(glyph.picture));
    }
    return pictures;
}

std::vector<TextRecog::CutGlyph> TextRecog::CutGlyphsWithEdges(int32_t left, int32_t top,
                                                               int32_t right, int32_t bottom,
                                                               ColorRef ink, ColorRef paper,
                                                               int32_t tolerance, int32_t gap,
                                                               bool trim, bool withEdges) const {
    Image captured;
    Image separated;
    CaptureRect(window_, left, top, right, bottom, captured, false);
    SeparateColor(captured, ink, paper, separated, tolerance);
    const int32_t lastRowExclusive =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{bottom} - top, 0, separated.Height()));

    std::vector<CutGlyph> glyphs;
    int32_t x = 0;
    for (;;) {
        const int32_t start = FindGlyphStart(separated, left, top, right, bottom, x, ink);
        if (start == -1) break;
        const int32_t end = FindGlyphEnd(separated, left, top, right, bottom, start + 1, ink);
        if (end == -1) break;

        int32_t topRow = 0;
        // A glyph was found, so the capture succeeded and is exactly bottom - top + 1 rows high.
        int32_t bottomRow = separated.Height() - 1;
        if (trim) {
            Point first{-1, -1};
            Point last{-1, -1};
            FindColorPixel(separated, ink, first, start, 0, end, lastRowExclusive, SEARCH_FIRST_ROW,
                           0, false);
            FindColorPixel(separated, ink, last, start, 0, end, lastRowExclusive, SEARCH_FIRST_ROW,
                           1, false);
            topRow = first.y;
            bottomRow = last.y;
        }
        CutGlyph& glyph = glyphs.emplace_back();
        CropBitmap(separated, start, topRow, end, bottomRow, glyph.picture);
        if (withEdges) {
            glyph.edges = ShadedEdges(captured, separated, ink, paper,
                                      {start, topRow - 1, end, bottomRow + 1});
        }
        x = NextSearchColumn(start, end, gap);
    }
    return glyphs;
}

int32_t TextRecog::FindGlyphStart(const Image& bitmap, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, int32_t x, ColorRef ink) const {
    const Bgr inkPixel = BgrOf(ink);
    const int32_t lastRow = LastRow(bitmap, top, bottom);
    const int32_t lastColumn = LastColumn(bitmap, left, right);
    bool passedBlank = false;
    for (int32_t column = std::max(x, 0); column <= lastColumn; ++column) {
        const bool inked = ColumnHasInk(bitmap, column, lastRow, inkPixel);
        if (!passedBlank) {
            passedBlank = !inked;
        } else if (inked) {
            return column - 1;
        }
    }
    return -1;
}

int32_t TextRecog::FindGlyphEnd(const Image& bitmap, int32_t left, int32_t top, int32_t right,
                                int32_t bottom, int32_t x, ColorRef ink) const {
    const Bgr inkPixel = BgrOf(ink);
    const int32_t lastRow = LastRow(bitmap, top, bottom);
    const int32_t lastColumn = LastColumn(bitmap, left, right);
    for (int32_t column = std::max(x, 0); column <= lastColumn; ++column) {
        if (!ColumnHasInk(bitmap, column, lastRow, inkPixel)) return column;
    }
    return -1;
}

char TextRecog::RecognizeGlyph(const Image& glyph, ColorRef paper, bool exact,
                               const GlyphEdges* edges) const {
    return MatchGlyph(GlyphRuns(glyph, paper), ActiveGlyphTable(), glyphSet_, exact, edges);
}

bool TextRecog::CaptureGlyph(const Image& glyph, ColorRef paper, std::string_view prefix) {
    uint32_t sum = 0;
    if (!GetBitmapChecksum(glyph, sum)) return false;
    CaptureLog& log = ProcessCaptureLog();
    if (std::find(log.checksums.begin(), log.checksums.end(), sum) != log.checksums.end()) {
        return true;
    }
    const int32_t number = log.saved + 1;
    const std::string path = std::string(prefix) + std::to_string(number) + ".bmp";
    if (const BmpWriteResult written = WriteBmpFile(glyph, std::filesystem::path(path));
        !written.Ok()) {
        DebugLog("Glyph 0x%x not saved: %s", static_cast<unsigned>(sum), written.error.c_str());
        return false;
    }
    // Counted only now: a glyph whose save failed is saved when it is next met.
    log.checksums.push_back(sum);
    log.saved = number;
    const std::string runText = GlyphRuns(glyph, paper).RunText();
    DebugLog("case 0x%x: return 'new lett %d' ; %s", static_cast<unsigned>(sum),
             static_cast<int>(number), runText.c_str());
    return true;
}

std::string CaptureFilePrefix(std::string_view programPath) {
    const size_t cut = programPath.find_last_of('R');
    std::string prefix(cut == std::string_view::npos ? std::string_view()
                                                     : programPath.substr(0, cut));
    prefix += "unknown";
    prefix += static_cast<char>(std::filesystem::path::preferred_separator);
    prefix += "new_lett_";
    return prefix;
}

}  // namespace solvane
