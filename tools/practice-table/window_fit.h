#pragma once

#include <cstdint>

#include "tools/practice-table/scene.h"

namespace solvane::practice {

struct WindowSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The outer window size nearest to width x height at which every screen of the game can be drawn
// with the frame's content origin: grown until the table fits, cut to 4096 x 4096 at most. When
// not even the largest size holds the table (a content origin far from the corner), the frame's
// own size.
WindowSize FitWindowSize(const Scene& frame, int32_t width, int32_t height);

// True when some window size up to 4096 x 4096 draws the game's table with the frame's content
// origin.
bool GameFits(const Scene& frame);

}  // namespace solvane::practice
