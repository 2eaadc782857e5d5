#include "tools/artgen/ruby_gem.h"

#include <algorithm>
#include <cstdlib>

#include "tools/practice-table/painter.h"

namespace solvane::artgen {

namespace {

using practice::RgbColour;

// Facet shades by how squarely the facet faces the light, brightest first.
constexpr Bgr kFacet[] = {
    RgbColour(255, 120, 126), RgbColour(238, 62, 74), RgbColour(204, 28, 44),
    RgbColour(160, 12, 30),   RgbColour(116, 6, 22),
};
constexpr Bgr kTable = RgbColour(222, 38, 54);
constexpr Bgr kTableLit = RgbColour(250, 96, 104);
constexpr Bgr kTableShade = RgbColour(172, 16, 34);
constexpr Bgr kGleam = RgbColour(255, 214, 210);
constexpr Bgr kGirdle = RgbColour(82, 0, 12);

// sqrt(2) as 1414 / 1000: the octagon's diagonal sides.
constexpr int64_t kRoot2 = 1414;

// 1000 x the distance of the point from the centre measured to the octagon's sides, and which
// side is nearest: 0 for left and right, 1 for top and bottom, 2 for a diagonal.
struct OctagonReach {
    int64_t reach;
    int side;
};

OctagonReach Reach(int32_t dx, int32_t dy) {
    const int64_t ax = std::abs(dx);
    const int64_t ay = std::abs(dy);
    const int64_t across = ax * 1000;
    const int64_t down = ay * 1000;
    const int64_t diagonal = (ax + ay) * 1000 * 1000 / kRoot2;
    if (diagonal >= across && diagonal >= down) return {diagonal, 2};
    return across >= down ? OctagonReach{across, 0} : OctagonReach{down, 1};
}

// 0 (faces the light) to 4 (faces away) for the crown facet on the given side of the point.
int FacetShade(int32_t dx, int32_t dy, int side) {
    int shade = 0;
    if (side == 0) shade = dx < 0 ? 1 : 3;
    if (side == 1) shade = dy < 0 ? 1 : 3;
    if (side == 2) {
        const int towardLight = (dx < 0 ? 1 : -1) + (dy < 0 ? 1 : -1);  // 2, 0 or -2
        shade = 2 - towardLight;
    }
    // Each facet is cut in two along its middle; the half nearer the light catches more of it.
    const bool nearerHalf = side == 0   ? dy < 0
                            : side == 1 ? dx < 0
                                        : (std::abs(dy) > std::abs(dx)) == (dy < 0);
    return std::min(shade + (nearerHalf ? 0 : 1), 4);
}

}  // namespace

std::optional<Bgr> RubyColour(int32_t dx, int32_t dy, int32_t radius, int32_t outline) {
    const OctagonReach at = Reach(dx, dy);
    if (at.reach > int64_t{radius} * 1000) return std::nullopt;
    if (at.reach > int64_t{radius - outline} * 1000) return kGirdle;
    const int32_t table = radius * 11 / 20;
    if (at.reach > int64_t{table} * 1000) return kFacet[FacetShade(dx, dy, at.side)];
    // The table's rim catches the light on its far side and is shaded on the near one.
    if (at.reach > int64_t{table - outline} * 1000) return dx + dy > 0 ? kTableLit : kTableShade;
    // A soft gleam on the table towards the light.
    const int64_t gx = dx + table * 2 / 5;
    const int64_t gy = dy + table * 2 / 5;
    const int64_t gleam = table * 3 / 10;
    if (gx * gx + gy * gy <= gleam * gleam) return kGleam;
    return kTable;
}

}  // namespace solvane::artgen
