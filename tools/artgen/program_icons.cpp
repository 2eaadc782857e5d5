#include "tools/artgen/program_icons.h"

#include <algorithm>
#include <cstdlib>

#include "tools/artgen/icon_canvas.h"
#include "tools/artgen/ruby_gem.h"
#include "tools/artgen/surfaces.h"
#include "tools/practice-table/painter.h"

namespace solvane::artgen {

namespace {

using practice::RgbColour;

// True inside the rectangle (in eighths of a pixel, right and bottom exclusive) with corners
// rounded to the radius.
bool InRoundedBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t radius) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const int32_t cx = std::clamp(x, left + radius, right - radius);
    const int32_t cy = std::clamp(y, top + radius, bottom - radius);
    const int64_t dx = x - cx;
    const int64_t dy = y - cy;
    return dx * dx + dy * dy <= int64_t{radius} * radius;
}

// True on the inner side of every edge of a convex polygon listed clockwise (y down).
bool InConvex(int32_t x, int32_t y, std::initializer_list<Point> corners) {
    const Point* points = corners.begin();
    const auto n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        const int64_t cross = int64_t{b.x - a.x} * (y - a.y) - int64_t{b.y - a.y} * (x - a.x);
        if (cross < 0) return false;
    }
    return true;
}

}  // namespace

RgbaImage DrawProgramIcon(int32_t side) {
    RgbaImage picture(side, side);
    const Edges edges = side <= 16 ? Edges::Sharp : Edges::Smooth;
    const int32_t s8 = side * 8;
    // The smallest tile fills its square: every pixel counts there.
    const int32_t margin = side <= 16 ? 0 : side / 16 * 8;
    const int32_t rim = side >= 48 ? 16 : 8;
    const int32_t radius = s8 / 5;
    const Bgr feltTop = RgbColour(38, 134, 118);
    const Bgr feltBottom = RgbColour(12, 66, 60);
    const Bgr brass = RgbColour(206, 170, 92);
    PaintShape(
        picture,
        [&](int32_t x, int32_t y) -> std::optional<Bgr> {
            if (!InRoundedBox(x, y, margin, margin, s8 - margin, s8 - margin, radius)) {
                return std::nullopt;
            }
            if (!InRoundedBox(x, y, margin + rim, margin + rim, s8 - margin - rim,
                              s8 - margin - rim, radius - rim)) {
                // The rim is lit at the top and falls into shadow at the bottom.
                return Mix(Lighter(brass, 30), Lighter(brass, -70), y * 256 / s8);
            }
            return Mix(feltTop, feltBottom, y * 256 / s8);
        },
        edges);
    const int32_t centre = s8 / 2;
    const int32_t gemRadius = s8 * 35 / 100;
    const int32_t girdle = std::max(8, side / 4);
    const int32_t drop = std::max(8, side / 3);
    // The gem's shadow on the felt, then the gem.
    PaintShape(
        picture,
        [&](int32_t x, int32_t y) -> std::optional<Bgr> {
            if (!RubyColour(x - centre - drop, y - centre - drop, gemRadius, girdle)) {
                return std::nullopt;
            }
            return RgbColour(0, 20, 18);
        },
        edges, 110);
    PaintShape(
        picture,
        [&](int32_t x, int32_t y) { return RubyColour(x - centre, y - centre, gemRadius, girdle); },
        edges);
    return picture;
}

std::vector<RgbaImage> ProgramIconImages() {
    return {DrawProgramIcon(16), DrawProgramIcon(32), DrawProgramIcon(48)};
}

RgbaImage DrawPlayTriangleIcon() {
    RgbaImage picture(16, 16);
    // Corners in eighths of a pixel, clockwise: the outline first, the face one pixel inside.
    PaintShape(picture, [](int32_t x, int32_t y) -> std::optional<Bgr> {
        if (!InConvex(x, y, {{24, 12}, {120, 64}, {24, 116}})) return std::nullopt;
        return RgbColour(118, 8, 10);
    });
    PaintShape(picture, [](int32_t x, int32_t y) -> std::optional<Bgr> {
        if (!InConvex(x, y, {{32, 25}, {103, 64}, {32, 103}})) return std::nullopt;
        // Lit from above: the upper edge catches the light.
        return Mix(RgbColour(255, 104, 88), RgbColour(188, 22, 24), (y - 25) * 256 / 78);
    });
    return picture;
}

RgbaImage DrawOpenFolderIcon() {
    static constexpr const char* kRows[16] = {
        "................",  //
        "................",  //
        ".kkkk...........",  //
        "kbbbbk..........",  //
        "kbbbbbkkkkkkkk..",  //
        "kbbbbbbbbbbbbk..",  //
        "kbbbbbbbbbbbbk..",  //
        "kbbkkkkkkkkkkkkk",  //
        "kbbkhhhhhhhhhhhk",  //
        "kbkyyyyyyyyyyyk.",  //
        "kbkyyyyyyyyyyyk.",  //
        "kkyyyyyyyyyyyk..",  //
        "kkdddddddddddk..",  //
        "kkkkkkkkkkkkk...",  //
        "................",  //
        "................",  //
    };
    return PixelArt(kRows, 16,
                    {{'k', RgbColour(110, 72, 8)},
                     {'b', RgbColour(206, 152, 36)},
                     {'y', RgbColour(250, 206, 82)},
                     {'h', RgbColour(255, 236, 156)},
                     {'d', RgbColour(226, 174, 50)}});
}

}  // namespace solvane::artgen
