#pragma once

#include <cstdint>

namespace solvane {

// Window coordinates are pixels from the top-left corner of the game window's outer rectangle;
// screen coordinates appear only where a point is handed to the window manager.
struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Four signed integers. Whether right and bottom are inside is each operation's contract;
// captures include them.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Same width and height, wherever they lie; 64-bit so that no extreme rectangle overflows.
inline bool SameSize(const Rect& a, const Rect& b) {
    return int64_t{a.right} - a.left == int64_t{b.right} - b.left &&
           int64_t{a.bottom} - a.top == int64_t{b.bottom} - b.top;
}

}  // namespace solvane
