#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "base/image.h"
#include "tools/practice-table/page_to_screen.h"

namespace solvane::practice {

// Drawing on an Image, clipped to the image and to an optional clip rectangle. Rectangles here
// are inclusive on all four sides, like the reader's capture rectangles. Coordinates are page
// pixels, drawn on the screen picture through the page's mapping (the identity at 100 %).
class Painter {
  public:
    explicit Painter(Image& image);

    // How the page coordinates of later drawing land on the picture.
    void SetMapping(const PageToScreen& mapping) { mapping_ = mapping; }
    const PageToScreen& Mapping() const { return mapping_; }
    // Limits every later drawing to clip (inclusive, page pixels); the image bounds always apply.
    void SetClip(Rect clip);
    // The same with a rectangle of the picture itself.
    void SetScreenClip(Rect clip);

    void Plot(int32_t x, int32_t y, Bgr colour);
    void FillRect(Rect r, Bgr colour);
    // A one-pixel outline on the edge of r.
    void FrameRect(Rect r, Bgr colour);
    // Fills r with a vertical gradient from the top colour to the bottom colour.
    void FillVerticalGradient(Rect r, Bgr top, Bgr bottom);
    // The filled ellipse inside the box centred at (cx, cy) with radii rx, ry (both > 0).
    void FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, Bgr colour);
    // A rectangle with its four corner pixels cut by radius, for buttons and cards.
    void FillRoundedRect(Rect r, int32_t radius, Bgr colour);
    void Line(Point from, Point to, Bgr colour);

    // Text in the built-in pixel font with its top-left corner at (x, y); returns its width.
    int32_t Text(int32_t x, int32_t y, std::string_view text, Bgr colour, int32_t scale = 1);

  private:
    // The drawing itself, in picture pixels.
    void FillScreenRect(Rect r, Bgr colour);

    Image& image_;
    Rect clip_;
    PageToScreen mapping_;
};

// Draws what follows as one piece from a page origin: at a scale its pixels keep their shape
// wherever the piece lies, as a browser draws a letter the same at every place. Restores the
// painter's mapping when it ends.
class PieceScope {
  public:
    PieceScope(Painter& painter, Point pageOrigin);
    ~PieceScope();
    PieceScope(const PieceScope&) = delete;
    PieceScope& operator=(const PieceScope&) = delete;

  private:
    Painter& painter_;
    PageToScreen saved_;
};

constexpr Bgr RgbColour(uint8_t r, uint8_t g, uint8_t b) {
    return Bgr{b, g, r};
}

}  // namespace solvane::practice
