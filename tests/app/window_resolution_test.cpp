// The main window's size at start-up by the screen's resolution.

#include <gtest/gtest.h>

#include "app/window_resolution.h"

namespace solvane::testing {
namespace {

struct ResolutionCase {
    int32_t ppi;
    bool resize;
    int32_t width;
    int32_t height;
};

class ResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTest, WindowSizeAndDisplayPlace) {
    const ResolutionCase& c = GetParam();
    const WindowResolutionLayout layout = LayoutForResolution(c.ppi);
    EXPECT_EQ(layout.resize, c.resize);
    if (!c.resize) return;
    EXPECT_EQ(layout.windowWidth, c.width);
    EXPECT_EQ(layout.windowHeight, c.height);
    EXPECT_EQ(layout.displayRect, (Rect{8, 11, 228, 191}));
}

// The background is 227 x 328: the height factor is 1.18 up to 120, 1.21 up to 144, then 1.39.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolutionTest,
    ::testing::Values(ResolutionCase{72, false, 0, 0}, ResolutionCase{96, false, 0, 0},
                      ResolutionCase{97, true, 233, 387}, ResolutionCase{120, true, 233, 387},
                      ResolutionCase{121, true, 233, 396}, ResolutionCase{144, true, 233, 396},
                      ResolutionCase{145, true, 233, 455}, ResolutionCase{288, true, 233, 455}));

TEST(ResolutionTest, AverageOfBothAxesByIntegerDivision) {
    EXPECT_EQ(AverageScreenPpi(96, 96), 96);
    // 193 / 2: a screen of 96 by 97 still counts as 96 and keeps the template size.
    EXPECT_EQ(AverageScreenPpi(96, 97), 96);
    EXPECT_FALSE(LayoutForResolution(AverageScreenPpi(96, 97)).resize);
    EXPECT_EQ(AverageScreenPpi(120, 168), 144);
}

}  // namespace
}  // namespace solvane::testing
