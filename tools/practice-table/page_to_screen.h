#pragma once

// How the page the art is drawn on lands on the screen at a display scale: the page point pageRef
// is drawn at screenRef and every other page point at screenRef + Px(point - pageRef). A box of
// page pixels covers the screen pixels from the map of its first pixel to just before the map of
// the pixel past it, so shapes grow as a browser draws them, not as a picture blown up.

#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"

namespace solvane::practice {

struct PageToScreen {
    DisplayScale scale;
    Point pageRef;
    Point screenRef;

    int32_t X(int32_t x) const { return screenRef.x + scale.Px(x - pageRef.x); }
    int32_t Y(int32_t y) const { return screenRef.y + scale.Px(y - pageRef.y); }
    Point Map(Point p) const { return {X(p.x), Y(p.y)}; }
    // An inclusive page rectangle as the inclusive screen rectangle it covers; empty boxes stay
    // empty.
    Rect Box(Rect r) const {
        return {X(r.left), Y(r.top), X(r.right + 1) - 1, Y(r.bottom + 1) - 1};
    }
};

}  // namespace solvane::practice
