#include "tools/practice-table/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tools/practice-table/pixel_font.h"

namespace solvane::practice {

Painter::Painter(Image& image)
    : image_(image), clip_{0, 0, image.Width() - 1, image.Height() - 1} {}

void Painter::SetClip(Rect clip) {
    SetScreenClip(mapping_.Box(clip));
}

void Painter::SetScreenClip(Rect clip) {
    clip_ =
        Rect{std::max(clip.left, 0), std::max(clip.top, 0),
             std::min(clip.right, image_.Width() - 1), std::min(clip.bottom, image_.Height() - 1)};
}

void Painter::Plot(int32_t x, int32_t y, Bgr colour) {
    FillRect({x, y, x, y}, colour);
}

namespace {

// Paints `bytes` bytes (whole pixels) from `first` in one colour: a byte fill for greys, else the
// first pixel copied onto the rest in doubling blocks.
void FillSpan(uint8_t* first, size_t bytes, Bgr colour) {
    if (colour.b == colour.g && colour.g == colour.r) {
        std::memset(first, colour.b, bytes);
        return;
    }
    first[0] = colour.b;
    first[1] = colour.g;
    first[2] = colour.r;
    for (size_t filled = 3; filled < bytes;) {
        const size_t block = std::min(filled, bytes - filled);
        std::memcpy(first + filled, first, block);
        filled += block;
    }
}

}  // namespace

void Painter::FillRect(Rect r, Bgr colour) {
    FillScreenRect(mapping_.Box(r), colour);
}

// Filling is most of the drawing of a window: whole rows at a time, the first row painted and the
// others copied from it.
void Painter::FillScreenRect(Rect r, Bgr colour) {
    const int32_t left = std::max(r.left, clip_.left);
    const int32_t right = std::min(r.right, clip_.right);
    const int32_t top = std::max(r.top, clip_.top);
    const int32_t bottom = std::min(r.bottom, clip_.bottom);
    if (left > right || top > bottom) return;
    const size_t offset = 3 * static_cast<size_t>(left);
    const size_t bytes = 3 * static_cast<size_t>(right - left + 1);
    uint8_t* const first = image_.Row(top) + offset;
    FillSpan(first, bytes, colour);
    for (int32_t y = top + 1; y <= bottom; ++y) std::memcpy(image_.Row(y) + offset, first, bytes);
}

void Painter::FrameRect(Rect r, Bgr colour) {
    FillRect({r.left, r.top, r.right, r.top}, colour);
    FillRect({r.left, r.bottom, r.right, r.bottom}, colour);
    FillRect({r.left, r.top, r.left, r.bottom}, colour);
    FillRect({r.right, r.top, r.right, r.bottom}, colour);
}

namespace {

uint8_t Blend(uint8_t from, uint8_t to, int32_t step, int32_t steps) {
    if (steps <= 0) return from;
    return static_cast<uint8_t>(from + (to - from) * step / steps);
}

}  // namespace

void Painter::FillVerticalGradient(Rect page, Bgr top, Bgr bottom) {
    const Rect r = mapping_.Box(page);
    const int32_t steps = r.bottom - r.top;
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        const int32_t step = y - r.top;
        const Bgr colour{Blend(top.b, bottom.b, step, steps), Blend(top.g, bottom.g, step, steps),
                         Blend(top.r, bottom.r, step, steps)};
        FillScreenRect({r.left, y, r.right, y}, colour);
    }
}

void Painter::FillEllipse(int32_t pageX, int32_t pageY, int32_t pageRx, int32_t pageRy,
                          Bgr colour) {
    const int32_t cx = mapping_.X(pageX);
    const int32_t cy = mapping_.Y(pageY);
    const int32_t rx = mapping_.scale.Px(pageRx);
    const int32_t ry = mapping_.scale.Px(pageRy);
    if (rx <= 0 || ry <= 0) return;
    const int64_t rx2 = static_cast<int64_t>(rx) * rx;
    const int64_t ry2 = static_cast<int64_t>(ry) * ry;
    // Widest half-span whose pixel centres lie inside the ellipse, at least the centre pixel. It
    // grows row by row down to the middle and shrinks after it, so it is carried from row to row.
    int32_t half = 0;
    for (int32_t dy = -ry; dy <= ry; ++dy) {
        const int64_t rowTerm = static_cast<int64_t>(dy) * dy * rx2;
        const auto inside = [&](int64_t x) { return x * x * ry2 + rowTerm <= rx2 * ry2; };
        while (half < rx && inside(half + 1)) ++half;
        while (half > 0 && !inside(half)) --half;
        FillScreenRect({cx - half, cy + dy, cx + half, cy + dy}, colour);
    }
}

void Painter::FillRoundedRect(Rect page, int32_t pageRadius, Bgr colour) {
    const Rect r = mapping_.Box(page);
    const int32_t radius = mapping_.scale.Px(pageRadius);
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        const int32_t fromEdge = std::min(y - r.top, r.bottom - y);
        const int32_t inset = fromEdge < radius ? radius - fromEdge : 0;
        FillScreenRect({r.left + inset, y, r.right - inset, y}, colour);
    }
}

void Painter::Line(Point pageFrom, Point pageTo, Bgr colour) {
    // A line one page pixel wide: the screen line with pens of the scale's width.
    const Point from = mapping_.Map(pageFrom);
    const Point to = mapping_.Map(pageTo);
    const int32_t pen = std::max(mapping_.scale.Px(1), 1);
    const int32_t dx = std::abs(to.x - from.x);
    const int32_t dy = -std::abs(to.y - from.y);
    const int32_t sx = from.x < to.x ? 1 : -1;
    const int32_t sy = from.y < to.y ? 1 : -1;
    int32_t error = dx + dy;
    Point p = from;
    while (true) {
        FillScreenRect({p.x, p.y, p.x + pen - 1, p.y + pen - 1}, colour);
        if (p == to) break;
        const int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

int32_t Painter::Text(int32_t x, int32_t y, std::string_view text, Bgr colour, int32_t scale) {
    int32_t penX = x;
    for (const char c : text) {
        const GlyphRows rows = FontGlyph(c);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                if ((rows[static_cast<size_t>(row)] & (0x10 >> column)) == 0) continue;
                FillRect({penX + column * scale, y + row * scale, penX + column * scale + scale - 1,
                          y + row * scale + scale - 1},
                         colour);
            }
        }
        penX += kGlyphAdvance * scale;
    }
    return TextWidth(text, scale);
}

PieceScope::PieceScope(Painter& painter, Point pageOrigin)
    : painter_(painter), saved_(painter.Mapping()) {
    painter.SetMapping({saved_.scale, pageOrigin, saved_.Map(pageOrigin)});
}

PieceScope::~PieceScope() {
    painter_.SetMapping(saved_);
}

}  // namespace solvane::practice
