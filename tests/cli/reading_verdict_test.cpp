// The verdict of a reading against its scene: every kind of fault is named, and only a reading
// equal to the truth is equal.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cli/reading_verdict.h"
#include "engine/table_state.h"

namespace solvane::cli {
namespace {

using practice::Scene;

// A table with Call, Bet and Fold, two hole cards and a flop.
Scene TableScene() {
    Scene scene;
    scene.kind = practice::SceneKind::Table;
    for (const int32_t slot : {BetButton, CallButton, FoldButton}) {
        scene.shown[static_cast<size_t>(slot)] = 'X';
    }
    scene.cards = {{{'a', 'h'}, {'t', 'c'}, {'2', 'd'}, {'9', 's'}, {'q', 'h'}, {}, {}}};
    return scene;
}

// What a faithful reader reads on TableScene.
PictureReading TruthfulReading(const Scene& scene) {
    PictureReading reading;
    reading.areaFound = true;
    reading.kind = AnchorKind::TableAnchor;
    reading.anchor = {608, 380};
    reading.state = practice::ShownState(scene);
    for (const practice::CardFace& face : scene.cards)
        reading.cards.emplace_back(face.rank, face.suit);
    return reading;
}

TEST(ReadingVerdict, NamesEveryFaultOfAReading) {
    struct Case {
        const char* what;
        std::function<void(PictureReading&)> spoil;
        std::string text;
    };
    const Case cases[] = {
        {"the truth", [](PictureReading&) {}, "equal"},
        {"no anchor", [](PictureReading& r) { r.areaFound = false; }, "anchor-not-found"},
        {"Call missed", [](PictureReading& r) { r.state[CallButton] = '.'; }, "element-missed 20"},
        {"Check seen", [](PictureReading& r) { r.state[CheckButton] = 'X'; }, "element-extra 21"},
        {"a rank unread", [](PictureReading& r) { r.cards[1].rank = '.'; },
         "glyph-unread card 1 rank '.' for 't'"},
        {"a suit misread", [](PictureReading& r) { r.cards[3].suit = 'c'; },
         "glyph-misread card 3 suit 'c' for 's'"},
        {"a card on an empty place", [](PictureReading& r) { r.cards[6].rank = 'k'; },
         "glyph-misread card 6 rank 'k' for '.'"},
        {"no cards at all", [](PictureReading& r) { r.cards.clear(); },
         "glyph-unread card 0 rank '.' for 'a', glyph-unread card 0 suit '.' for 'h', "
         "glyph-unread card 1 rank '.' for 't', glyph-unread card 1 suit '.' for 'c', "
         "glyph-unread card 2 rank '.' for '2', glyph-unread card 2 suit '.' for 'd', "
         "glyph-unread card 3 rank '.' for '9', glyph-unread card 3 suit '.' for 's', "
         "glyph-unread card 4 rank '.' for 'q', glyph-unread card 4 suit '.' for 'h'"},
        {"the panel anchor on a table without the yellow button",
         [](PictureReading& r) {
             r.kind = AnchorKind::PanelAnchor;
             r.state = TableState(kTableStateLength, '.');
             r.cards.clear();
         },
         "wrong-kind"},
    };
    const Scene scene = TableScene();
    for (const Case& c : cases) {
        PictureReading reading = TruthfulReading(scene);
        c.spoil(reading);
        const ReadingVerdict verdict = JudgeReading(scene, reading, SettingsValues{});
        EXPECT_EQ(verdict.text, c.text) << c.what;
        EXPECT_EQ(verdict.Equal(), c.text == "equal") << c.what;
    }
}

TEST(ReadingVerdict, AWindowWithoutAGameIsEqualOnlyWhenNothingIsFound) {
    Scene scene;
    scene.kind = practice::SceneKind::NoGame;
    PictureReading reading;
    EXPECT_TRUE(JudgeReading(scene, reading, SettingsValues{}).Equal());
    reading.areaFound = true;
    const ReadingVerdict verdict = JudgeReading(scene, reading, SettingsValues{});
    ASSERT_EQ(verdict.faults.size(), 1u);
    EXPECT_EQ(verdict.faults[0], ReadingFault::GameOnNoGame);
}

TEST(ReadingVerdict, ElementsTheSettingsDoNotLookForAreNotMissed) {
    // Allowing joining players (the default), the reader looks for Yes, not No: a No left unread
    // is the truth.
    Scene scene = TableScene();
    scene.shown[YesButton] = 'X';
    scene.shown[NoButton] = 'X';
    PictureReading reading = TruthfulReading(scene);
    reading.state[NoButton] = '.';
    EXPECT_EQ(JudgeReading(scene, reading, SettingsValues{}).text, "equal");
    reading.state[YesButton] = '.';
    EXPECT_EQ(JudgeReading(scene, reading, SettingsValues{}).text, "element-missed 16");
}

}  // namespace
}  // namespace solvane::cli
