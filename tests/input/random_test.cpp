#include "input/random.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

// The first numbers the Windows C runtime's rand() gives after srand(1) and srand(0).
TEST(Random, FollowsTheRuntimeSequenceOfTheWindowsBuild) {
    struct Case {
        uint32_t seed;
        int32_t expected[5];
    };
    const Case cases[] = {
        {1, {41, 18467, 6334, 26500, 19169}},
        {0, {38, 7719, 21238, 2437, 8855}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        SeedRandom(c.seed);
        for (const int32_t expected : c.expected) EXPECT_EQ(NextRandom(), expected);
    }
}

TEST(Random, StaysWithinItsRangeForAnySeed) {
    SeedRandom(0xFFFFFFFFu);
    for (int i = 0; i < 10000; ++i) {
        const int32_t r = NextRandom();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, kRandomMax);
    }
}

}  // namespace
}  // namespace solvane
