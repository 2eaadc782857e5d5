// The session judge on logs made by the practice table's own session: a faithful player is
// judged clean, and a wrong press, a stray click and a tampered log are each caught.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/practice_truth.h"
#include "cli/session_judge.h"
#include "engine/engine.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/table_session.h"

namespace solvane::cli {
namespace {

constexpr uint64_t kSeed = 21;

Point CentreOf(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Plays the session as a faithful reader would, pressing the advised element; chooseSlot may
// pick another slot at a step (return -1 to keep the advice; -2 to click on nothing).
template <typename Choose>
std::vector<std::string> PlayedLog(int steps, Choose chooseSlot) {
    std::vector<std::string> lines;
    uint32_t tick = 1000;
    practice::TableSession session(
        kSeed, std::nullopt, [&](const std::string& line) { lines.push_back(line); }, tick);
    Engine engine;
    for (int step = 0; step < steps; ++step) {
        const practice::Scene& scene = session.Shown();
        const Advice advice = AdviceOnTruth(
            engine, ExpectedReading(scene, SettingsValues{}, NaturalAnchorKind(scene)));
        int32_t slot = advice.empty() ? -1 : advice.front();
        const int32_t chosen = chooseSlot(step, scene);
        if (chosen == -2) {
            session.Press({2, 2}, tick += 300);
            continue;
        }
        if (chosen >= 0) slot = chosen;
        if (slot < 0) break;
        const std::optional<practice::ElementPlace> place = practice::PlaceOf(scene, slot);
        if (!place) break;
        session.Press(CentreOf(place->body), tick += 300);
    }
    return lines;
}

TEST(SessionJudgeTest, AFaithfulPlayerIsJudgedClean) {
    const std::vector<std::string> log =
        PlayedLog(300, [](int, const practice::Scene&) { return -1; });
    const SessionVerdict verdict = JudgeSession(log, kSeed, SettingsValues{});
    EXPECT_TRUE(verdict.Clean()) << VerdictSummary(verdict)
                                 << (verdict.problems.empty() ? "" : verdict.problems.front());
    EXPECT_GE(verdict.presses, 100);
    EXPECT_GE(verdict.gamesEnded, 5);
    EXPECT_GT(verdict.dialogAnswers, 0);
    // The player pressed 300 ms after each new picture.
    EXPECT_EQ(verdict.reactionMs, std::vector<uint32_t>(static_cast<size_t>(verdict.presses), 300));
    EXPECT_EQ(ReactionSummary(verdict), "reaction: median 300 ms, 90th percentile 300 ms over " +
                                            std::to_string(verdict.presses) + " presses");
}

TEST(SessionJudgeTest, WrongPressesStrayClicksAndTamperedLogsAreCaught) {
    // Fold where the engine would not fold, at the first decision that shows Fold.
    bool folded = false;
    const std::vector<std::string> wrong = PlayedLog(60, [&](int, const practice::Scene& scene) {
        if (folded || !practice::Shows(scene, FoldButton)) return -1;
        Engine engine;
        const Advice advice = AdviceOnTruth(
            engine, ExpectedReading(scene, SettingsValues{}, NaturalAnchorKind(scene)));
        if (!advice.empty() && advice.front() == FoldButton) return -1;
        folded = true;
        return static_cast<int>(FoldButton);
    });
    ASSERT_TRUE(folded);
    const SessionVerdict wrongVerdict = JudgeSession(wrong, kSeed, SettingsValues{});
    EXPECT_EQ(wrongVerdict.wrongPresses.size(), 1u);
    EXPECT_TRUE(wrongVerdict.problems.empty());

    const std::vector<std::string> stray =
        PlayedLog(20, [](int step, const practice::Scene&) { return step == 3 ? -2 : -1; });
    const SessionVerdict strayVerdict = JudgeSession(stray, kSeed, SettingsValues{});
    EXPECT_EQ(strayVerdict.misses, 1);
    EXPECT_FALSE(strayVerdict.Clean());
    // Each bad click names the picture it was made on.
    ASSERT_EQ(strayVerdict.missedClicks.size(), 1u);
    EXPECT_NE(strayVerdict.missedClicks[0].find(" miss 2 2 on state "), std::string::npos)
        << strayVerdict.missedClicks[0];
    ASSERT_EQ(wrongVerdict.wrongPresses.size(), 1u);
    EXPECT_NE(wrongVerdict.wrongPresses[0].find(" cards "), std::string::npos);

    std::vector<std::string> tampered =
        PlayedLog(20, [](int, const practice::Scene&) { return -1; });
    ASSERT_GT(tampered.size(), 5u);
    tampered[4] =
        "9999 state " + std::string(kTableStateLength, '.') + " cards .. .. .. .. .. .. ..";
    EXPECT_FALSE(JudgeSession(tampered, kSeed, SettingsValues{}).problems.empty());
    // Another seed's session is out of step at once.
    EXPECT_FALSE(JudgeSession(stray, kSeed + 1, SettingsValues{}).problems.empty());
}

// The window's own lines on mouse messages and paints describe the session without being part
// of the game: a replay writes none, and they must not put it out of step.
TEST(SessionJudgeTest, MouseAndPaintLinesAreReadPast) {
    const std::vector<std::string> played =
        PlayedLog(60, [](int, const practice::Scene&) { return -1; });
    std::vector<std::string> withDiagnostics;
    for (const std::string& line : played) {
        withDiagnostics.push_back("17 mouse move 400 300 cursor 400 300 handled 18");
        withDiagnostics.push_back(line);
        withDiagnostics.push_back("19 painted");
    }
    const SessionVerdict verdict = JudgeSession(withDiagnostics, kSeed, SettingsValues{});
    EXPECT_TRUE(verdict.Clean()) << (verdict.problems.empty() ? "" : verdict.problems.front());
    EXPECT_EQ(verdict.presses, JudgeSession(played, kSeed, SettingsValues{}).presses);
}

// A bad click in the game's log is matched with the last press Solvane sent before it.
TEST(SessionJudgeTest, ABadClickIsMatchedWithThePointSolvaneAimedAt) {
    const std::vector<AimedClick> clicks = AimedClicks({
        "click at 494 428 (screen 794 468): moved 2807200, cursor checked at 794 468, down "
        "2807210, "
        "up 2807222",
        "press held back: the game has not answered the last press yet",
        "click at 409 377 (screen 709 417) held back: the cursor did not arrive (cursor 5 5)",
        "click at 344 365 (screen 644 405): moved 2807860, cursor checked at 644 405, down "
        "2807870, "
        "up 2807881",
    });
    ASSERT_EQ(clicks.size(), 2u);
    const struct {
        const char* gameLine;
        std::string expected;
    } cases[] = {
        {"2807270 press 21 494 428", "aimed 494 428, down 2807210"},
        {"2807887 press 21 494 428", "aimed 344 365, down 2807870"},
        {"2807100 miss 409 377", ""},  // before every press
        {"2809900 miss 409 377", ""},  // two seconds after the last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameLine);
        EXPECT_EQ(AimedBefore(clicks, c.gameLine), c.expected);
    }
}

}  // namespace
}  // namespace solvane::cli
