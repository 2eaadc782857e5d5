#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "platform/platform.h"
#include "vision/glyph_match.h"

namespace solvane {

// Reads a short line of card print from a rectangle of the screen or of the game window's
// snapshot: reduces it to ink and paper, cuts it into glyphs at blank columns and answers one
// character per glyph, "." for a glyph the current glyph set does not know.
class TextRecog {
  public:
    virtual ~TextRecog() = default;

    // Stores the capture source, the game area's corner (kept, not used by reads) and the glyph
    // set id (GLYPHSET_RANK, GLYPHSET_SUIT, ...) of the reads that follow.
    void Init(platform::WindowHandle window, int32_t originX, int32_t originY, int32_t glyphSet);

    // The text in the inclusive rectangle (in the window's coordinates) printed in ink on paper:
    // one character per glyph, empty when there is none. tolerance is the per-channel distance
    // to ink that still counts as ink; glyphs are cut from the column gap - 1 after the last one's
    // end (a gap below 1 never goes back before the last glyph's first ink). trim cuts each
    // glyph to its inked rows. With capture set, glyphs must match exactly and each unknown one
    // is saved once with CaptureGlyph.
    std::string ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom, ColorRef ink,
                         ColorRef paper, bool capture, int32_t tolerance, int32_t gap, bool trim);

    // The glyph pictures that ReadText recognises, in reading order, each cropped from the
    // two-colour picture of the rectangle with one blank column on each side.
    std::vector<Image> CutGlyphs(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 ColorRef ink, ColorRef paper, int32_t tolerance, int32_t gap,
                                 bool trim) const;

    // The blank column just before the next glyph at or after column x of the two-colour
    // bitmap (a glyph already under way at x is passed over), or -1. Columns x .. right - left and
    // rows 0 .. bottom - top are looked at, as far as the bitmap reaches.
    int32_t FindGlyphStart(const Image& bitmap, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, int32_t x, ColorRef ink) const;

    // The first column without ink from column x to right - left, or -1.
    int32_t FindGlyphEnd(const Image& bitmap, int32_t left, int32_t top, int32_t right,
                         int32_t bottom, int32_t x, ColorRef ink) const;

    // The character of the current set's best glyph for this picture, '.' when no glyph reaches
    // the set's threshold (100 when exact). Pixels equal to paper are paper, all others ink.
    // The glyph's shaded edges, when known, let a calibrated set look past them.
    char RecognizeGlyph(const Image& glyph, ColorRef paper, bool exact,
                        const GlyphEdges* edges = nullptr) const;

    // Saves a new glyph picture as prefix + N + ".bmp" (N counts the saved glyphs of this
    // process, without gaps) and logs its run list in the table's format. A picture saved
    // before in this process is skipped. True when the picture is saved, now or before; false
    // for an empty picture, and for a save that failed, which the debug log tells with the file
    // and the reason: that picture takes no number and is tried again when it is met again.
    bool CaptureGlyph(const Image& glyph, ColorRef paper, std::string_view prefix);

    // The program's file path, from which ReadText derives the capture folder.
    void SetProgramPath(std::string path) { programPath_ = std::move(path); }

    platform::WindowHandle Window() const { return window_; }
    int32_t OriginX() const { return originX_; }
    int32_t OriginY() const { return originY_; }
    int32_t GlyphSet() const { return glyphSet_; }

  private:
    struct CutGlyph {
        Image picture;
        GlyphEdges edges;
    };
    // CutGlyphs, with each glyph's shaded edges in the picture as captured when asked for.
    std::vector<CutGlyph> CutGlyphsWithEdges(int32_t left, int32_t top, int32_t right,
                                             int32_t bottom, ColorRef ink, ColorRef paper,
                                             int32_t tolerance, int32_t gap, bool trim,
                                             bool withEdges) const;

    platform::WindowHandle window_ = platform::WindowHandle::None;
    int32_t originX_ = 0;
    int32_t originY_ = 0;
    int32_t glyphSet_ = 0;
    std::string programPath_;
};

// Where capture mode saves glyphs: the program path cut just before its last capital R (a
// build folder such as Release yields its parent), then the folder "unknown" and "new_lett_".
// Without an R the prefix is relative to the current folder.
std::string CaptureFilePrefix(std::string_view programPath);

}  // namespace solvane
