#include "tools/practice-table/window_fit.h"

#include <algorithm>

namespace solvane::practice {

namespace {

constexpr int32_t kLargestSide = 4096;

// The table needs more room than any other screen, so a size that draws it draws them all.
bool TableFits(const Scene& frame, int32_t width, int32_t height) {
    Scene probe;
    probe.contentOrigin = frame.contentOrigin;
    probe.scale = frame.scale;
    probe.windowWidth = width;
    probe.windowHeight = height;
    return ValidateScene(probe).empty();
}

// The smallest value in [low, kLargestSide] that fits, given that kLargestSide fits and that a
// larger value never fits worse.
template <typename Fits>
int32_t SmallestFitting(int32_t low, Fits fits) {
    int32_t high = kLargestSide;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (fits(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

}  // namespace

bool GameFits(const Scene& frame) {
    return TableFits(frame, kLargestSide, kLargestSide);
}

WindowSize FitWindowSize(const Scene& frame, int32_t width, int32_t height) {
    if (!GameFits(frame)) {
        return {frame.windowWidth, frame.windowHeight};
    }
    // Width and height limit the table independently, so each is found with the other at most.
    const int32_t minWidth =
        SmallestFitting(1, [&](int32_t w) { return TableFits(frame, w, kLargestSide); });
    const int32_t minHeight =
        SmallestFitting(1, [&](int32_t h) { return TableFits(frame, kLargestSide, h); });
    return {std::clamp(width, minWidth, kLargestSide), std::clamp(height, minHeight, kLargestSide)};
}

}  // namespace solvane::practice
