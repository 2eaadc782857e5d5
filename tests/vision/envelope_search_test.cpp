#include "vision/envelope_search.h"

#include <gtest/gtest.h>

#include "tests/vision/pixel_fixture.h"

namespace solvane {
namespace {

using testing_support::Filled;
using testing_support::HalfAPixelOver;
using testing_support::Paste;

const Bgr kButton{30, 60, 120};
const Bgr kCaption{250, 250, 250};

// A caption stroke two pixels wide on a button, 10 x 6, from column `left`.
Image Caption(int32_t left = 4) {
    Image picture = Filled(10, 6, kButton);
    for (int32_t y = 1; y < 5; ++y) {
        picture.Set(left, y, kCaption);
        picture.Set(left + 1, y, kCaption);
    }
    return picture;
}

TEST(FindWithinEnvelope, TakesEdgesShadedBetweenNeighboursAndNothingElse) {
    const TemplateEnvelope envelope(Caption(), 25);
    Image flatPixelOff = Caption();
    flatPixelOff.Set(1, 1, kCaption);  // in the plain button, far from any edge
    struct Case {
        const char* what;
        Image shown;
        double percent;
        bool found;
    };
    const Case cases[] = {
        {"as cut", Caption(), 0, true},
        {"half a pixel over: every pixel between its neighbours", HalfAPixelOver(Caption()), 0,
         true},
        {"a pixel of the plain button wrong", flatPixelOff, 0, false},
        {"the same, one pixel in 60 allowed", flatPixelOff, 100.0 / 60, true},
        {"the stroke three pixels over", Caption(7), 5, false},
    };
    for (const Case& c : cases) {
        Image screen = Filled(40, 20, {0, 0, 0});
        Paste(screen, c.shown, 17, 9);
        Point out{-1, -1};
        EXPECT_EQ(FindWithinEnvelope(screen, envelope, out, c.percent), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(out, (Point{22, 12})) << c.what;
        }
    }
}

TEST(FindWithinEnvelope, TheToleranceWidensEveryRange) {
    Image shown = Caption();
    shown.Set(1, 1, {55, 85, 145});  // 25 off in each channel
    Image screen = Filled(20, 10, {0, 0, 0});
    Paste(screen, shown, 3, 2);
    Point out;
    EXPECT_TRUE(FindWithinEnvelope(screen, TemplateEnvelope(Caption(), 25), out, 0));
    EXPECT_FALSE(FindWithinEnvelope(screen, TemplateEnvelope(Caption(), 24), out, 0));
}

TEST(FindWithinEnvelope, NothingFitsAnImageSmallerThanTheTemplate) {
    Point out;
    EXPECT_FALSE(
        FindWithinEnvelope(Filled(9, 6, kButton), TemplateEnvelope(Caption(), 25), out, 50));
    EXPECT_FALSE(FindWithinEnvelope(Image(), TemplateEnvelope(Caption(), 25), out, 50));
    EXPECT_FALSE(FindWithinEnvelope(Caption(), TemplateEnvelope(Image(), 25), out, 50));
}

}  // namespace
}  // namespace solvane
