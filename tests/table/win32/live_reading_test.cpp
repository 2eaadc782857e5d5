// The whole reader through the real services: GameScreen finds PracticeTable.exe on the Wine
// desktop, reads what its log says it shows, plays on it by real clicks, and holds no more GDI
// or USER objects after a thousand passes than after a hundred.

#include <gtest/gtest.h>

#include <string>

#include "cli/card_tokens.h"
#include "cli/practice_truth.h"
#include "cli/session_judge.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/table_state.h"
#include "input/wait.h"
#include "platform/win32/win32_desktop.h"
#include "platform/window_system.h"
#include "practice_table_process.h"
#include "settings/settings.h"
#include "table/game_screen.h"
#include "table/game_search_state.h"
#include "table/play_flags.h"
#include "table/reader_state.h"
#include "table/template_cache.h"

namespace solvane {
namespace {

using testing_win32::LoggedState;
using testing_win32::PracticeTableProcess;

// Emulated 32-bit Wine is slow; these are limits for a hung program, not speed checks.
constexpr DWORD kStartLimitMs = 90000;
constexpr DWORD kRedrawLimitMs = 20000;
constexpr uint64_t kSeed = 11;

class LiveReadingTest : public ::testing::Test {
  protected:
    LiveReadingTest()
        : scope_(desktop_.AsServices()),
          table_(SOLVANE_PRACTICE_TABLE_EXE, "--seed " + std::to_string(kSeed) + " --pos 40 30") {}

    void SetUp() override {
        Settings = SettingsValues{};
        ResetReaderState();
        autoPlayOn = false;
        playHintMode = false;
        ASSERT_TRUE(PreloadTemplates().empty());
        window_ = table_.WaitForWindow(kStartLimitMs);
        ASSERT_NE(window_, platform::WindowHandle::None) << "PracticeTable.exe did not start";
        platform::Current().windows->SetForegroundWindow(window_);
    }

    void TearDown() override {
        autoPlayOn = false;
        // A worker the engine started must not outlive this test's services.
        for (int i = 0; i < 2000 && EngineBusy.load(std::memory_order_acquire); ++i) Sleep(1);
        ResetReaderState();
    }

    // Search passes at a brisk pace until the anchor is held (a full sweep is six passes).
    bool FindArea() {
        for (int pass = 0; pass < 14; ++pass) {
            if (screen_.FindGameArea()) return true;
            WaitPumping(100);
        }
        return false;
    }

    // The read a faithful reader must give of the picture the log describes.
    static cli::TableTruth Truth(const LoggedState& logged) {
        practice::Scene scene;
        scene.shown = logged.state;
        for (size_t i = 0; i < scene.cards.size() && i < logged.cards.size(); ++i) {
            const std::string& token = logged.cards[i];
            if (token.size() == 2) scene.cards[i] = {token[0], token[1]};
        }
        return cli::ExpectedReading(scene, Settings, GameSearch.anchorKind);
    }

    static std::vector<std::string> ReadCardTokens() {
        std::vector<std::string> tokens;
        for (const card& c : TableCards) tokens.push_back(cli::CardToken(c));
        return tokens;
    }

    static std::vector<std::string> Tokens(const CardList& cards) {
        std::vector<std::string> tokens;
        for (const card& c : cards) tokens.push_back(cli::CardToken(c));
        return tokens;
    }

    std::string LogText() const {
        std::string text;
        for (const std::string& line : table_.LogLines()) text.append(line).append("\n");
        return text;
    }

    platform::win32::Win32Desktop desktop_;
    platform::ServicesScope scope_;
    PracticeTableProcess table_;
    platform::WindowHandle window_ = platform::WindowHandle::None;
    GameScreen screen_;
};

TEST_F(LiveReadingTest, ReadsWhatThePracticeTableShowsAndPlaysOnByRealClicks) {
    ASSERT_TRUE(FindArea());
    EXPECT_EQ(screen_.GameWindow(), window_);
    Engine engine;
    autoPlayOn = true;
    int decisions = 0;
    for (int step = 0; step < 8; ++step) {
        const size_t seen = table_.States().size();
        ASSERT_GT(seen, 0u);
        const LoggedState shown = table_.States().back();
        const TableState read = screen_.ReadTable();
        const cli::TableTruth truth = Truth(shown);
        ASSERT_EQ(read, truth.state) << "step " << step << ", shown " << shown.state;
        EXPECT_EQ(ReadCardTokens(), Tokens(truth.cards)) << "step " << step;

        const Advice advice = engine.Advise(read);
        if (advice.empty()) break;
        screen_.ClickElements(advice);
        ++decisions;
        ASSERT_TRUE(table_.WaitForStates(seen, kRedrawLimitMs))
            << "no new picture after clicking " << advice.front() << "; foreground "
            << screen_.IsGameForeground() << "; log:\n"
            << LogText();
        WaitPumping(150);  // the new picture reaches the screen after the log line
    }
    EXPECT_GE(decisions, 3);
    EXPECT_EQ(table_.Events("press").size(), static_cast<size_t>(decisions));
    // The whole session replayed from the seed: every press was the advice on the truth.
    const cli::SessionVerdict verdict = cli::JudgeSession(table_.LogLines(), kSeed, Settings);
    EXPECT_TRUE(verdict.Clean()) << cli::VerdictSummary(verdict) << "\n" << LogText();
}

TEST_F(LiveReadingTest, AThousandReadingPassesHoldNoMoreGuiObjects) {
    ASSERT_TRUE(FindArea());
    for (int pass = 0; pass < 100; ++pass) screen_.ReadTable();
    const platform::win32::GuiObjectCounts early = platform::win32::CurrentGuiObjectCounts();
    const int32_t surfaces = desktop_.CaptureSurfacesMade();
    for (int pass = 100; pass < 1000; ++pass) screen_.ReadTable();
    const platform::win32::GuiObjectCounts late = platform::win32::CurrentGuiObjectCounts();
    EXPECT_EQ(desktop_.CaptureSurfacesMade(), surfaces) << "a steady pass made a capture surface";
    EXPECT_TRUE(screen_.IsGameAreaFound());
    // Wine does not count GUI objects (GetGuiResources answers 0); Windows does.
    if (early.gdi == 0 && early.user == 0) GTEST_SKIP() << "this system does not count GUI objects";
    EXPECT_LE(late.gdi, early.gdi + 2) << "GDI objects " << early.gdi << " -> " << late.gdi;
    EXPECT_LE(late.user, early.user + 2) << "USER objects " << early.user << " -> " << late.user;
}

}  // namespace
}  // namespace solvane
