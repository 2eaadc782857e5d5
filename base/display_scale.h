#pragma once

// The display scale the game's page is drawn at. A browser on Windows draws a page at the system
// DPI / 96 even at a zoom of 100 %, so a game laid out for 848 x 600 page pixels takes
// 1272 x 900 screen pixels at 150 %. Every page length the reader uses becomes screen pixels
// through Px(), the one rounding rule: the nearest whole pixel, halves away from zero.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "base/geometry.h"

namespace solvane {

class DisplayScale {
  public:
    // The scales a reading accepts; the practice world draws all of them.
    static constexpr double kMinimum = 1.0;
    static constexpr double kMaximum = 2.5;
    static constexpr int32_t kUnitDpi = 96;

    // 100 %.
    constexpr DisplayScale() = default;

    // The scale of a system DPI; 96 and anything outside the accepted range give 100 %.
    static DisplayScale FromDpi(int32_t dpi);
    // A factor such as 1.5; nothing when it is outside 1 to 2.5 or not a number.
    static std::optional<DisplayScale> FromFactor(double factor);
    // "1.5", "150%" or "150 %"; nothing for anything else or outside the range.
    static std::optional<DisplayScale> Parse(const std::string& text);

    double Factor() const { return factor_; }
    // The factor in whole percent, rounded: 125 for 1.25.
    int32_t Percent() const { return static_cast<int32_t>(std::lround(factor_ * 100.0)); }
    bool IsUnit() const { return Percent() == 100; }
    // "150 %".
    std::string Name() const;

    // A page length or offset in screen pixels.
    int32_t Px(int32_t pageLength) const {
        return static_cast<int32_t>(std::lround(pageLength * factor_));
    }
    Point Px(Point page) const { return {Px(page.x), Px(page.y)}; }
    // A count of pixels of a page area: areas grow by the square of the scale.
    int32_t PxArea(int32_t pagePixels) const {
        return static_cast<int32_t>(std::lround(pagePixels * factor_ * factor_));
    }

    friend bool operator==(const DisplayScale& a, const DisplayScale& b) {
        return a.Percent() == b.Percent();
    }

  private:
    constexpr explicit DisplayScale(double factor) : factor_(factor) {}

    double factor_ = 1.0;
};

}  // namespace solvane
