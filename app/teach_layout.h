#pragma once

// Where every control of the teach window goes, for a client area and a display scale: the
// picture takes what the fixed-size controls leave. Lengths are given at 96 dots per inch and go
// through the scale; heights of text rows follow the font's line height, so a larger font at the
// same scale still fits. Portable, so the arrangement is tested at every scale on the host.

#include <cstdint>
#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"

namespace solvane {

struct TeachControlPlace {
    int32_t id = 0;
    // Client coordinates, right and bottom exclusive.
    Rect rect;
};

struct TeachLayoutInput {
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    DisplayScale scale;
    // The height of one line of the dialog font, in pixels.
    int32_t lineHeight = 13;
};

// The ids of the group boxes: each holds the controls laid out inside it.
bool IsTeachGroupBox(int32_t id);

// The smallest client area at which every control keeps its size and the picture a useful one.
// The window refuses to be made smaller.
struct ClientSize {
    int32_t width = 0;
    int32_t height = 0;
};
ClientSize TeachMinimumClient(const DisplayScale& scale, int32_t lineHeight);

// Every control's place; a client smaller than the minimum is laid out as the minimum (the
// window then clips it).
std::vector<TeachControlPlace> LayOutTeachWindow(const TeachLayoutInput& input);

}  // namespace solvane
