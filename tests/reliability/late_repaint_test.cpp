// The game's window repainted late, as on a heavily loaded machine: after the game takes a press
// its window keeps showing the old table for a while, then a picture half-way through the repaint,
// then the new table. AutoPlay must press only the game's elements as they are, each press the
// engine's advice on the game as it is at that moment, and go on playing games.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/practice_truth.h"
#include "engine/engine.h"
#include "settings/settings.h"
#include "table/game_search_state.h"
#include "tests/reliability/fault_fixture.h"

namespace solvane::testing {
namespace {

// A capture of the window takes this long (18 to 38 ms under Wine); the window can repaint
// during it, so two looks in a row are not taken in the same instant.
constexpr uint32_t kCaptureMs = 30;

// A capture that takes kCaptureMs of the simulated clock before it looks.
class SlowCapture : public platform::ScreenCapture {
  public:
    SlowCapture(platform::ScreenCapture& inner, platform::FakeClock& clock)
        : inner_(inner), clock_(clock) {}
    platform::WindowHandle DesktopWindow() const override { return inner_.DesktopWindow(); }
    bool CaptureWindowRect(platform::WindowHandle window, const Rect& rect, Image& out) override {
        clock_.Advance(kCaptureMs);
        return inner_.CaptureWindowRect(window, rect, out);
    }

  private:
    platform::ScreenCapture& inner_;
    platform::FakeClock& clock_;
};

// Paints a window the way a loaded machine does: the old picture stays for delayMs, then for
// halfMs the window shows the repaint half-way (the rows above a line new and the rest old, or
// the other way round, taking turns, the line moving from one repaint to the next), then the new
// picture. A repaint asked for meanwhile starts again from what the window shows then.
class LatePainter {
  public:
    LatePainter(platform::FakeClock& clock, platform::FakeDesktop& desktop)
        : clock_(clock), desktop_(desktop) {}

    void Repaint(platform::WindowHandle window, Image picture, uint32_t delayMs, uint32_t halfMs) {
        // A loaded machine is late by more or less each time: the delay within a tenth either
        // way, the half-way picture from half to one and a half times as long.
        delayMs = delayMs - delayMs / 10 + static_cast<uint32_t>(random_() % (delayMs / 5 + 1));
        halfMs = halfMs / 2 + static_cast<uint32_t>(random_() % (halfMs + 1));
        const uint64_t job = ++jobs_;
        window_ = window;
        next_ = std::move(picture);
        After(delayMs, job, [this, job, halfMs] {
            if (halfMs == 0) {
                ShowNext();
                return;
            }
            ShowHalfWay();
            After(halfMs, job, [this] { ShowNext(); });
        });
    }

  private:
    // Runs the step after ms (at once for 0) unless a newer repaint has begun.
    void After(uint32_t ms, uint64_t job, std::function<void()> step) {
        if (ms == 0) {
            step();
            return;
        }
        clock_.RunAfter(ms, [this, job, step = std::move(step)] {
            if (job == jobs_) step();
        });
    }

    void ShowNext() {
        platform::FakeWindow* const window = desktop_.Find(window_);
        if (window != nullptr) window->contents = next_;
    }

    void ShowHalfWay() {
        platform::FakeWindow* const window = desktop_.Find(window_);
        if (window == nullptr || window->contents.Width() != next_.Width() ||
            window->contents.Height() != next_.Height()) {
            return;
        }
        ++halfWays_;
        Image& shown = window->contents;
        const int32_t line = shown.Height() * (1 + halfWays_ % 3) / 4;
        const bool newAbove = halfWays_ % 2 == 0;
        const int32_t first = newAbove ? 0 : line;
        const int32_t end = newAbove ? line : shown.Height();
        for (int32_t y = first; y < end; ++y) {
            std::memcpy(shown.Row(y), next_.Row(y), 3 * static_cast<size_t>(shown.Width()));
        }
    }

    platform::FakeClock& clock_;
    platform::FakeDesktop& desktop_;
    platform::WindowHandle window_ = platform::WindowHandle::None;
    Image next_;
    uint64_t jobs_ = 0;
    int32_t halfWays_ = 0;
    std::mt19937 random_{20261216};
};

struct LateRepaintCase {
    uint32_t delayMs;  // the old picture stays this long after the game moved on
    uint32_t halfMs;   // then the half-way picture this long (0: none)
    int32_t playSpeed;
    uint32_t runMs;  // simulated time of AutoPlay
};

// How long a half-way picture stays on the window, on average.
constexpr uint32_t kHalfWayMs = 100;

class LateRepaintTest : public FaultTest, public ::testing::WithParamInterface<LateRepaintCase> {
  protected:
    void SetUp() override {
        FaultTest::SetUp();
        Settings.PlaySpeed = GetParam().playSpeed;
        platform::Services services = injector_.AsServices();
        services.capture = &capture_;
        scope_.emplace(services);
    }
    void TearDown() override {
        scope_.reset();
        FaultTest::TearDown();
    }

    void ShowGameMoved() override {
        painter_.Repaint(game_, practice::RenderScene(play_->CurrentScene()), GetParam().delayMs,
                         GetParam().halfMs);
    }

    // Judges each press as it is sent: it must land on an element of the game as the game is
    // now, and that element must be the engine's advice on the game as it is now.
    void JudgePressesAgainstTheGame() {
        Observe([this](platform::ServiceCall call, int64_t) {
            if (call != platform::ServiceCall::MousePress) return;
            ++presses_;
            const PressVerdict& press = verdicts_.back();
            if (!press.onGame || press.element < 0) {
                ++stray_;
                Note("stray press", press);
            } else if (!AdvisedOnTheGame(press.element)) {
                ++wrong_;
                Note("wrong press", press);
            }
        });
    }

    // The engine names the element on the game's screen as a faithful reader reads it; a table
    // showing the yellow button may be read around either anchor.
    bool AdvisedOnTheGame(int32_t element) {
        const practice::Scene& scene = play_->CurrentScene();
        const auto names = [&](AnchorKind anchor) {
            const Advice advice =
                cli::AdviceOnTruth(judge_, cli::ExpectedReading(scene, Settings, anchor));
            return advice.size() == 1 && advice.front() == element;
        };
        return names(cli::NaturalAnchorKind(scene)) ||
               (cli::PanelAnchorAllowed(scene) && names(AnchorKind::PanelAnchor));
    }

    // The first few faults in full; the counts tell the rest.
    void Note(const char* what, const PressVerdict& press) {
        if (stray_ + wrong_ > 3) return;
        ADD_FAILURE() << what << " at tick " << press.tick << " on element " << press.element
                      << "; the game showed " << practice::ShownState(play_->CurrentScene())
                      << ", Solvane had read " << LastTableState;
    }

    std::string Summary() const {
        std::ostringstream out;
        out << "presses " << presses_ << ", stray " << stray_ << ", wrong " << wrong_ << ", games "
            << play_->GamesEnded();
        return out.str();
    }

    Engine judge_;
    int64_t presses_ = 0;
    int64_t stray_ = 0;
    int64_t wrong_ = 0;

  private:
    SlowCapture capture_{injector_, system_.clock};
    std::optional<platform::ServicesScope> scope_;
    LatePainter painter_{system_.clock, system_.desktop};
};

// Games a simulated hour that AutoPlay must keep up while the game repaints up to 2.5 s late:
// a program that stops pressing plays none.
constexpr int64_t kGamesPerHourAtLeast = 100;

TEST_P(LateRepaintTest, EveryPressIsTheAdviceOnTheGameAsItIsAndGamesGoOn) {
    const LateRepaintCase& c = GetParam();
    StartPlaying(41);
    JudgePressesAgainstTheGame();
    controller_.ToggleAutoPlay();
    ASSERT_TRUE(autoPlayOn);
    const uint32_t start = Now();
    RunFor(c.runMs);
    const int64_t games = play_->GamesEnded();
    const int64_t perHour = games * 3600000 / (Now() - start);
    EXPECT_TRUE(autoPlayOn) << Summary();
    EXPECT_EQ(stray_, 0) << Summary();
    EXPECT_EQ(wrong_, 0) << Summary();
    EXPECT_GE(perHour, kGamesPerHourAtLeast) << Summary();
    RecordProperty("presses", static_cast<int>(presses_));
    RecordProperty("games", static_cast<int>(games));
    std::printf("%s, %lld games an hour\n", Summary().c_str(), static_cast<long long>(perHour));
}

// Each delay with and without the half-way picture at the fastest speed; at the default speed,
// whose steps are 2.1 s apart, on time and the longest delay.
std::vector<LateRepaintCase> Cases() {
    std::vector<LateRepaintCase> cases;
    for (const int32_t speed : {1, 7}) {
        for (const uint32_t delay : {0U, 400U, 1500U, 2500U}) {
            if (speed == 7 && delay != 0 && delay != 2500) continue;
            // Long enough for a few dozen decisions at the slowest, short enough for the
            // sanitizer build, where a simulated minute of play takes several seconds.
            const uint32_t runMs = speed == 1 ? 90000 : 120000;
            for (const uint32_t half : {0U, kHalfWayMs}) {
                cases.push_back({delay, half, speed, runMs});
            }
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<LateRepaintCase>& param) {
    const LateRepaintCase& c = param.param;
    return "Late" + std::to_string(c.delayMs) + (c.halfMs != 0 ? "HalfWay" : "") + "Speed" +
           std::to_string(c.playSpeed);
}

INSTANTIATE_TEST_SUITE_P(Table, LateRepaintTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace solvane::testing
