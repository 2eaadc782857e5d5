// The teach window's steps as lines of text: each verb with good and bad arguments.
#include "app/teach_command.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "app/teach_elements.h"

namespace solvane {
namespace {

using Verb = TeachCommand::Verb;

struct GoodCase {
    const char* line;
    Verb verb;
    std::string text;
    Point point;
    std::optional<AnchorKind> kind;
    int32_t zoom;
};

TEST(TeachCommand, ReadsEveryVerbWithItsArguments) {
    const GoodCase cases[] = {
        {"open C:\\shots\\dusk 1.bmp", Verb::Open, "C:\\shots\\dusk 1.bmp", {}, {}, 0},
        {"  anchor 608 372  ", Verb::Anchor, "", {608, 372}, {}, 0},
        {"anchor 12 40 panel", Verb::Anchor, "", {12, 40}, AnchorKind::PanelAnchor, 0},
        {"anchor 1 2 table", Verb::Anchor, "", {1, 2}, AnchorKind::TableAnchor, 0},
        {"nudge -1 0", Verb::Nudge, "", {-1, 0}, {}, 0},
        {"cards ah kd .. .. .. .. ..", Verb::Cards, "ah kd .. .. .. .. ..", {}, {}, 0},
        {"zoom 0", Verb::Zoom, "", {}, {}, 0},
        {"zoom 8", Verb::Zoom, "", {}, {}, 8},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto command = ParseTeachCommand(c.line, error);
        ASSERT_TRUE(command.has_value()) << error;
        EXPECT_EQ(command->verb, c.verb);
        EXPECT_EQ(command->text, c.text);
        EXPECT_EQ(command->point, c.point);
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->zoom, c.zoom);
    }
}

TEST(TeachCommand, ShowsTakesNamesOrAStateAndTheBoxesAgree) {
    std::string error;
    const auto named = ParseTeachCommand("shows bet call fold row", error);
    ASSERT_TRUE(named.has_value()) << error;
    const auto state = ParseTeachCommand("shows ...................XX.X.X.", error);
    ASSERT_TRUE(state.has_value()) << error;
    EXPECT_EQ(named->shown, "...................XX.X.X.");
    EXPECT_EQ(state->shown, named->shown);
    // The window's boxes of the same names stand for the same state; the artwork's box adds
    // nothing, every table shows it.
    std::array<bool, kTeachElements.size()> ticks{};
    for (size_t i = 0; i < kTeachElements.size(); ++i) {
        const std::string_view name = kTeachElements[i].name;
        ticks[i] = name == "bet" || name == "call" || name == "fold" || name == "row";
    }
    EXPECT_EQ(ShownFromTicks(ticks), named->shown);
    ticks[0] = true;
    EXPECT_EQ(ShownFromTicks(ticks), named->shown);
}

TEST(TeachCommand, RefusesWhatItCannotRead) {
    const char* const lines[] = {
        "",
        "teach",
        "open",
        "open   ",
        "anchor 1",
        "anchor x 2",
        "anchor 1 2 lobby",
        "anchor 1 2 3 4",
        "nudge 1",
        "nudge 1 1 1",
        "cards",
        "shows flop",
        "zoom",
        "zoom 9",
        "zoom -1",
        "zoom 2x",
    };
    for (const char* line : lines) {
        std::string error;
        EXPECT_FALSE(ParseTeachCommand(line, error).has_value()) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(TeachCommand, CardChoicesAreNoCardThenEveryCardOnce) {
    const auto choices = CardChoices();
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.front(), "..");
    EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 53u);
    EXPECT_EQ(choices[1], "2h");
    EXPECT_EQ(choices.back(), "as");
}

}  // namespace
}  // namespace solvane
