#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/practice_game.h"

namespace solvane::practice {
namespace {

Point Middle(Rect r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

CardList CardsOf(const Scene& scene) {
    CardList cards;
    if (scene.kind != SceneKind::Table) return cards;
    for (const CardFace& face : scene.cards) cards.emplace_back(face.rank, face.suit);
    return cards;
}

// A player that does what the engine advises, clicking where the reader would click.
TEST(PracticeGameTest, EveryMoveFollowsTheEngineAndIsLogged) {
    for (uint64_t seed = 0; seed < 12; ++seed) {
        PracticeGame game(seed);
        Engine engine;
        for (int step = 0; step < 60; ++step) {
            const Scene& scene = game.CurrentScene();
            ASSERT_EQ(ValidateScene(scene), "");
            const TableState state = ShownState(scene);
            TableCards = CardsOf(scene);
            const Advice advice = engine.Advise(state);
            ASSERT_EQ(advice.size(), 1u) << "seed " << seed << " step " << step << " " << state;
            const auto rect = ReaderClickRect(scene, advice[0]);
            ASSERT_TRUE(rect.has_value()) << advice[0];
            const size_t logged = game.Log().size();
            EXPECT_EQ(game.Log().back().shown, state);
            ASSERT_EQ(game.Click(Middle(*rect)), advice[0]);
            EXPECT_EQ(game.Log()[logged - 1].pressed, advice[0]);
            ASSERT_EQ(game.Log().size(), logged + 1);
            EXPECT_EQ(game.Log().back().pressed, -1);
        }
        EXPECT_GT(game.HandsStarted(), 1);
    }
    TableCards.clear();
}

TEST(PracticeGameTest, DecisionsShowTheButtonsOfTheSituation) {
    int32_t facing = 0;
    int32_t open = 0;
    int32_t singleRow = 0;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        PracticeGame game(seed);
        for (int step = 0; step < 30; ++step) {
            const Scene& scene = game.CurrentScene();
            const bool decision = Shows(scene, BetButton);
            if (decision) {
                EXPECT_TRUE(Shows(scene, FoldButton));
                EXPECT_NE(Shows(scene, CallButton), Shows(scene, CheckButton));
                EXPECT_FALSE(scene.cards[0].Empty());
                (Shows(scene, CallButton) ? facing : open) += 1;
                singleRow += IsSingleRow(scene) ? 1 : 0;
            }
            // Press the first clickable element in slot order.
            for (int32_t slot = OkButton; slot <= FoldButton; ++slot) {
                if (const auto rect = ReaderClickRect(scene, slot)) {
                    game.Click({rect->left, rect->top});
                    break;
                }
            }
        }
    }
    EXPECT_GT(facing, 0);
    EXPECT_GT(open, 0);
    EXPECT_GT(singleRow, 0);
}

TEST(PracticeGameTest, ClicksBesideTheButtonsChangeNothing) {
    PracticeGame game(5);
    const Scene before = game.CurrentScene();
    EXPECT_EQ(game.Click({1, 1}), -1);
    EXPECT_EQ(game.Click(TableAnchor(before)), -1);
    EXPECT_EQ(game.Log().size(), 1u);
    EXPECT_EQ(game.Log().back().pressed, -1);
    EXPECT_EQ(ShownState(game.CurrentScene()), ShownState(before));
}

TEST(PracticeGameTest, GamesEndWithPlayAgainOrTheYellowButtonAndAskBetweenGames) {
    bool sawPlayAgain = false, sawYellowTable = false, sawPanel = false;
    bool sawOk = false, sawJoin = false, sawStart = false;
    for (uint64_t seed = 0; seed < 30; ++seed) {
        PracticeGame game(seed);
        for (int step = 0; step < 40; ++step) {
            const Scene& scene = game.CurrentScene();
            sawPlayAgain |= Shows(scene, PlayAgainButton);
            sawYellowTable |= scene.kind == SceneKind::Table && Shows(scene, YellowButton);
            sawPanel |= scene.kind == SceneKind::Panel;
            sawOk |= Shows(scene, OkButton);
            sawJoin |= Shows(scene, YesButton) && Shows(scene, NoButton);
            sawStart |= Shows(scene, StartGameButton);
            // Fold at once to reach the ends quickly; otherwise the first button.
            int32_t target = Shows(scene, FoldButton) ? FoldButton : -1;
            for (int32_t slot = OkButton; target < 0 && slot <= FoldButton; ++slot) {
                if (ReaderClickRect(scene, slot)) target = slot;
            }
            ASSERT_GE(target, 0);
            ASSERT_EQ(game.Click(Middle(*ReaderClickRect(scene, target))), target);
        }
    }
    EXPECT_TRUE(sawPlayAgain && sawYellowTable && sawPanel);
    EXPECT_TRUE(sawOk && sawJoin && sawStart);
}

}  // namespace
}  // namespace solvane::practice
