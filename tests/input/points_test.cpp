#include "input/points.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace solvane {
namespace {

TEST(Points, EqualOnlyWhenBothCoordinatesAre) {
    EXPECT_TRUE(PointsEqual(3, 4, 3, 4));
    EXPECT_FALSE(PointsEqual(3, 4, 4, 3));
    EXPECT_FALSE(PointsEqual(3, 4, 3, 5));
    EXPECT_FALSE(PointsEqual(-1, 0, 1, 0));
}

TEST(Points, DistanceIsEuclidean) {
    struct Case {
        int32_t x1, y1, x2, y2;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 3, 4, 5.0f},
        {-3, -4, 0, 0, 5.0f},
        {10, 10, 10, 10, 0.0f},
        {0, 0, 1, 1, 1.41421356f},
        {INT32_MIN, 0, INT32_MAX, 0, 4294967295.0f},  // the difference does not overflow
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PointDistance(c.x1, c.y1, c.x2, c.y2), c.expected);
        EXPECT_FLOAT_EQ(PointDistance(c.x2, c.y2, c.x1, c.y1), c.expected);
    }
}

}  // namespace
}  // namespace solvane
