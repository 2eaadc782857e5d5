#include "calibration/match_places.h"

#include <algorithm>
#include <cstdlib>

namespace solvane {

namespace {

bool Near(Bgr a, Bgr b, int32_t tolerance) {
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.r - b.r) <= tolerance;
}

bool MatchesAt(const Image& picture, int32_t left, int32_t top, const Image& templ,
               int32_t tolerance) {
    for (int32_t y = 0; y < templ.Height(); ++y) {
        for (int32_t x = 0; x < templ.Width(); ++x) {
            if (!Near(picture.At(left + x, top + y), templ.At(x, y), tolerance)) return false;
        }
    }
    return true;
}

}  // namespace

int32_t CountMatchPlaces(const Image& picture, const Rect& area, const Image& templ,
                         int32_t tolerance, int32_t enough) {
    if (templ.Empty() || picture.Empty()) return 0;
    const int32_t left = std::max(area.left, 0);
    const int32_t top = std::max(area.top, 0);
    const int32_t right = std::min(area.right, picture.Width() - 1);
    const int32_t bottom = std::min(area.bottom, picture.Height() - 1);
    int32_t count = 0;
    for (int32_t y = top; y + templ.Height() - 1 <= bottom; ++y) {
        for (int32_t x = left; x + templ.Width() - 1 <= right; ++x) {
            if (!MatchesAt(picture, x, y, templ, tolerance)) continue;
            if (++count >= enough) return count;
        }
    }
    return count;
}

}  // namespace solvane
