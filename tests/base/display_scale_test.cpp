#include "base/display_scale.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

DisplayScale At(double factor) {
    return DisplayScale::FromFactor(factor).value();
}

TEST(DisplayScaleTest, PageLengthsRoundToTheNearestPixelWithHalvesAwayFromZero) {
    struct Case {
        double factor;
        int32_t page;
        int32_t screen;
    };
    const Case cases[] = {
        {1.0, 848, 848}, {1.0, -402, -402},  {1.25, 848, 1060}, {1.5, 848, 1272},
        {1.5, 600, 900}, {1.75, 848, 1484},  {2.0, 600, 1200},  {1.5, 7, 11},
        {1.5, -7, -11},  {1.25, -322, -403}, {1.75, 15, 26},    {2.5, -25, -63},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(c.factor).Px(c.page), c.screen) << c.factor << " x " << c.page;
    }
    EXPECT_EQ(At(1.5).Px(Point{-130, 324}), (Point{-195, 486}));
    EXPECT_EQ(At(1.5).PxArea(50), 113);
    EXPECT_EQ(DisplayScale().PxArea(50), 50);
}

TEST(DisplayScaleTest, ComesFromTheSystemDpiOrFromWhatAUserTypes) {
    EXPECT_EQ(DisplayScale::FromDpi(96).Percent(), 100);
    EXPECT_EQ(DisplayScale::FromDpi(120).Percent(), 125);
    EXPECT_EQ(DisplayScale::FromDpi(144).Percent(), 150);
    EXPECT_EQ(DisplayScale::FromDpi(168).Percent(), 175);
    EXPECT_EQ(DisplayScale::FromDpi(192).Percent(), 200);
    // Below 100 % or beyond what the reader knows: the page is read as drawn for 100 %.
    EXPECT_TRUE(DisplayScale::FromDpi(72).IsUnit());
    EXPECT_TRUE(DisplayScale::FromDpi(0).IsUnit());
    EXPECT_TRUE(DisplayScale::FromDpi(480).IsUnit());

    EXPECT_EQ(DisplayScale::Parse("1.5")->Percent(), 150);
    EXPECT_EQ(DisplayScale::Parse("175%")->Percent(), 175);
    EXPECT_EQ(DisplayScale::Parse("250 %")->Percent(), 250);
    EXPECT_EQ(DisplayScale::Parse("1")->Name(), "100 %");
    for (const char* bad : {"", "0.9", "2.6", "x", "1.5x", "150 %%", "nan", "-1.5", "%"}) {
        EXPECT_FALSE(DisplayScale::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace solvane
