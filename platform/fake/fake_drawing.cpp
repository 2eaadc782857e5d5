#include "platform/fake/fake_drawing.h"

namespace solvane::platform {

void FakeDrawing::DrawPolyline(WindowHandle window, std::span<const Point> points,
                               ColorRef colour) {
    drawn_.push_back({window, {points.begin(), points.end()}, colour});
}

}  // namespace solvane::platform
