#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/practice-table/practice_table_options.h"

namespace solvane::practice {
namespace {

std::string Parse(std::vector<std::string_view> args, PracticeTableOptions& options) {
    return ParsePracticeTableOptions(args, options);
}

TEST(PracticeTableOptionsTest, NoArgumentsLeaveTheDefaults) {
    PracticeTableOptions options;
    EXPECT_EQ(Parse({}, options), "");
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_EQ(options.logFile, "");
    EXPECT_EQ(options.sceneFile, "");
    EXPECT_EQ(options.position, (Point{40, 30}));
    EXPECT_FALSE(options.skin.has_value());
}

TEST(PracticeTableOptionsTest, EveryOptionIsReadAndTheLastOfARepeatCounts) {
    PracticeTableOptions options;
    EXPECT_EQ(Parse({"--seed", "3", "--log", "C:\\runs\\table log.txt", "--scene", "start.scene",
                     "--pos", "-1280", "0", "--skin", "dusk", "--seed", "18446744073709551615"},
                    options),
              "");
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.logFile, "C:\\runs\\table log.txt");
    EXPECT_EQ(options.sceneFile, "start.scene");
    EXPECT_EQ(options.position, (Point{-1280, 0}));
    EXPECT_EQ(options.skin, Skin::Dusk);
}

TEST(PracticeTableOptionsTest, MalformedLinesAreRefusedWithTheOptionNamed) {
    const struct {
        std::vector<std::string_view> args;
        std::string_view named;
    } cases[] = {
        {{"--seed"}, "--seed"},
        {{"--seed", "x"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12a"}, "--seed"},
        {{"--seed", " 12"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--log"}, "--log"},
        {{"--log", ""}, "--log"},
        {{"--scene"}, "--scene"},
        {{"--pos", "1"}, "--pos"},
        {{"--pos", "1", "y"}, "--pos"},
        {{"--pos", "2147483648", "0"}, "--pos"},
        {{"--size", "800", "600"}, "--size"},
        {{"--skin"}, "--skin"},
        {{"--skin", "night"}, "--skin"},
        {{"-seed", "1"}, "-seed"},
        {{"--seed", "1", "extra"}, "extra"},
    };
    for (const auto& c : cases) {
        PracticeTableOptions options;
        const std::string error = Parse(c.args, options);
        EXPECT_NE(error.find(c.named), std::string::npos)
            << "'" << error << "' for " << c.args.size() << " words naming " << c.named;
    }
}

}  // namespace
}  // namespace solvane::practice
