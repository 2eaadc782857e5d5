#pragma once

#include <vector>

#include "platform/drawing.h"

namespace solvane::platform {

// One polyline as it was asked for.
struct DrawnPolyline {
    WindowHandle window = WindowHandle::None;
    std::vector<Point> points;
    ColorRef colour = 0;
};

// Draws nothing; keeps every polyline so tests can see the diagnostic overlay.
class FakeDrawing : public Drawing {
  public:
    void DrawPolyline(WindowHandle window, std::span<const Point> points, ColorRef colour) override;
    const std::vector<DrawnPolyline>& Drawn() const { return drawn_; }

  private:
    std::vector<DrawnPolyline> drawn_;
};

}  // namespace solvane::platform
