// Faults between a look at the table and the click it leads to: the window moves or changes size,
// changes between the codes of one advice, the system refuses the input, and the capture fails or
// lies (black, half drawn, stale).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "settings/settings.h"
#include "table/game_search_state.h"
#include "table/play_flags.h"
#include "table/press_confirmation.h"
#include "tests/reliability/fault_fixture.h"

namespace solvane::testing {
namespace {

using platform::ServiceCall;

class ClickFaultTest : public FaultTest {
  protected:
    void SetUp() override {
        FaultTest::SetUp();
        Settings.PlaySpeed = 1;
    }
    // Presses that hit an element of the game from this verdict on.
    int32_t HitsSince(size_t first) const {
        int32_t hits = 0;
        for (size_t i = first; i < verdicts_.size(); ++i) {
            hits += verdicts_[i].onGame && verdicts_[i].element >= 0 ? 1 : 0;
        }
        return hits;
    }
};

// ---- The window moves or changes size between the capture and the click ----

struct ReshapeCase {
    const char* name;
    int32_t dx, dy;  // move
    int32_t dw, dh;  // change of size
};

class ReshapeTest : public ClickFaultTest, public ::testing::WithParamInterface<ReshapeCase> {};

// A move keeps the anchor, so the click follows the window; after a change of size the content
// may have moved inside it, so nothing is pressed before the next capture has looked again.
TEST_P(ReshapeTest, AClickFollowsAMoveAndWaitsForANewLookAfterAResize) {
    const ReshapeCase& c = GetParam();
    StartAutoPlay(3);
    int64_t reshapedAt = -1;
    StrikeAtNext(ServiceCall::Capture, 1, [this, &reshapedAt, c] {
        StrikeAt(struckAt_ + 1, [this, &reshapedAt, c] {
            reshapedAt = struckAt_;
            const Rect b = system_.desktop.Find(game_)->bounds;
            system_.desktop.MoveTo(game_, b.left + c.dx, b.top + c.dy);
            system_.desktop.ResizeWindow(game_, b.right - b.left + c.dw, b.bottom - b.top + c.dh);
        });
    });
    int64_t nextCapture = -1;
    Observe([&reshapedAt, &nextCapture](ServiceCall call, int64_t index) {
        if (call == ServiceCall::Capture && reshapedAt >= 0 && nextCapture < 0 &&
            index > reshapedAt) {
            nextCapture = index;
        }
    });
    const size_t before = verdicts_.size();
    RunFor(5000);
    ASSERT_GE(reshapedAt, 0);
    EXPECT_TRUE(StrayPresses().empty());
    EXPECT_GT(HitsSince(before), 3);
    const bool resized = c.dw != 0 || c.dh != 0;
    for (size_t i = before; i < verdicts_.size(); ++i) {
        if (resized && verdicts_[i].call > reshapedAt && verdicts_[i].call < nextCapture) {
            ADD_FAILURE() << "pressed at call " << verdicts_[i].call << " after the resize at "
                          << reshapedAt << ", before the capture at " << nextCapture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReshapeTest,
                         ::testing::Values(ReshapeCase{"Moved", 150, 90, 0, 0},
                                           ReshapeCase{"MovedOffTheLeftEdge", -200, 0, 0, 0},
                                           ReshapeCase{"Grown", 0, 0, 120, 80},
                                           ReshapeCase{"Shrunk", 0, 0, -40, -30},
                                           ReshapeCase{"MovedAndGrown", 60, 40, 30, 0}),
                         [](const ::testing::TestParamInfo<ReshapeCase>& param) {
                             return std::string(param.param.name);
                         });

// ---- Between the codes of one advice ----

struct BetweenCodesCase {
    const char* name;
    // What happens during the wait between the two codes; the second click must not go astray.
    void (*during)(FaultTest&, platform::FakeDesktop&, platform::WindowHandle game);
    int32_t pressesExpected;
};

class BetweenCodesTest : public ClickFaultTest,
                         public ::testing::WithParamInterface<BetweenCodesCase> {};

TEST_P(BetweenCodesTest, TheSecondCodeIsClickedOnlyOnTheGameAsItIsNow) {
    const BetweenCodesCase& c = GetParam();
    // A fixed table with both buttons; the game itself plays no part here.
    practice::Scene scene;
    scene.shown = StateWith({CallButton, FoldButton});
    scene.cards[0] = {'q', 's'};
    scene.cards[1] = {'7', 'd'};
    OpenScene(scene, kGameCorner.x, kGameCorner.y);
    ASSERT_GT(SearchUntilFound(screen_), 0);
    screen_.ReadTable();
    // A reading old enough for the first press to come at once, before the change.
    system_.clock.Advance(kSteadyReadingMs);
    autoPlayOn = true;
    const platform::WindowHandle game = game_;
    system_.clock.RunAfter(100, [&] { c.during(*this, system_.desktop, game); });
    const int32_t codes[] = {CallButton, FoldButton};
    screen_.ClickElements(codes);
    EXPECT_EQ(static_cast<int32_t>(verdicts_.size()), c.pressesExpected);
    for (const PressVerdict& press : verdicts_) EXPECT_TRUE(press.onGame) << press.call;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BetweenCodesTest,
    ::testing::Values(
        BetweenCodesCase{"Unchanged",
                         [](FaultTest&, platform::FakeDesktop&, platform::WindowHandle) {}, 2},
        BetweenCodesCase{"Vanished",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle g) {
                             d.RemoveWindow(g);
                         },
                         1},
        BetweenCodesCase{"Minimised",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle g) {
                             d.SetMinimized(g, true);
                         },
                         1},
        BetweenCodesCase{"CoveredWithoutFocus",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle) {
                             d.AddWindow(0, 0, Image(1920, 1200), "Notifier", "Note");
                         },
                         1},
        BetweenCodesCase{"AnotherWindowInFront",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle) {
                             d.SetForegroundWindow(
                                 d.AddWindow(0, 0, Image(1920, 1200), "Notepad", "Notes"));
                         },
                         1},
        BetweenCodesCase{"Moved",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle g) {
                             d.MoveTo(g, 400, 300);
                         },
                         2},
        BetweenCodesCase{"Resized",
                         [](FaultTest&, platform::FakeDesktop& d, platform::WindowHandle g) {
                             d.ResizeWindow(g, 900, 760);
                         },
                         1},
        BetweenCodesCase{
            "AutoPlayStopped",
            [](FaultTest&, platform::FakeDesktop&, platform::WindowHandle) { autoPlayOn = false; },
            1}),
    [](const ::testing::TestParamInfo<BetweenCodesCase>& param) {
        return std::string(param.param.name);
    });

// ---- The system refuses the input ----

TEST_F(ClickFaultTest, RefusedInputPressesNothingAndPlayGoesOnOnceItIsTakenAgain) {
    StartAutoPlay(5);
    system_.input.RefuseInput(true);
    const size_t logged = system_.input.Log().size();
    RunFor(5000);
    EXPECT_EQ(system_.input.Log().size(), logged);  // a refused input never reaches the screen
    EXPECT_TRUE(autoPlayOn);
    system_.input.RefuseInput(false);
    const size_t before = verdicts_.size();
    RunFor(3000);
    EXPECT_GT(HitsSince(before), 3);
    EXPECT_TRUE(StrayPresses().empty());
}

// ---- The screen changes its resolution ----

struct ResolutionCase {
    const char* name;
    int32_t width, height;
};

class ResolutionChangeTest : public ClickFaultTest,
                             public ::testing::WithParamInterface<ResolutionCase> {};

// The screen takes another size while AutoPlay runs, and the system moves the game window back
// onto it where it would no longer fit: play goes on on the game and nothing is pressed elsewhere.
TEST_P(ResolutionChangeTest, PlayGoesOnOnTheGameAtTheNewSize) {
    const ResolutionCase& c = GetParam();
    StartAutoPlay(9);
    system_.desktop.SetScreenSize(c.width, c.height);
    system_.input.SetVirtualScreen({0, 0, c.width, c.height});
    Rect& bounds = system_.desktop.Find(game_)->bounds;
    const int32_t dx = std::min(0, c.width - bounds.right);
    const int32_t dy = std::min(0, c.height - bounds.bottom);
    bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
    const size_t before = verdicts_.size();
    RunFor(6000);
    EXPECT_TRUE(autoPlayOn);
    EXPECT_GT(HitsSince(before), 3);
    EXPECT_TRUE(StrayPresses().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ResolutionChangeTest,
                         ::testing::Values(ResolutionCase{"Smaller", 1024, 768},
                                           ResolutionCase{"Larger", 2560, 1440},
                                           ResolutionCase{"JustTheWindow", 900, 760}),
                         [](const ::testing::TestParamInfo<ResolutionCase>& param) {
                             return std::string(param.param.name);
                         });

// ---- The capture fails or lies ----

enum class CaptureFault { Fails, Black, HalfDrawn, Stale };

// Stands between the program and the screen: while a fault is on, captures fail, come back black,
// with their lower half not drawn yet, or repeat the picture taken when the fault began.
class FaultyCapture : public platform::ScreenCapture {
  public:
    explicit FaultyCapture(platform::ScreenCapture& inner) : inner_(inner) {}
    void Set(std::optional<CaptureFault> fault) {
        fault_ = fault;
        frozen_.reset();
    }
    platform::WindowHandle DesktopWindow() const override { return inner_.DesktopWindow(); }
    bool CaptureWindowRect(platform::WindowHandle window, const Rect& rect, Image& out) override {
        if (fault_ == CaptureFault::Fails) return false;
        if (!inner_.CaptureWindowRect(window, rect, out)) return false;
        if (fault_ == CaptureFault::Black || fault_ == CaptureFault::HalfDrawn) {
            const int32_t from = fault_ == CaptureFault::Black ? 0 : out.Height() / 2;
            for (int32_t y = from; y < out.Height(); ++y) {
                std::fill(out.Row(y), out.Row(y) + 3 * std::ptrdiff_t{out.Width()}, uint8_t{0});
            }
        }
        if (fault_ == CaptureFault::Stale) {
            if (!frozen_) frozen_ = out;
            if (frozen_->Width() == out.Width() && frozen_->Height() == out.Height()) {
                out = *frozen_;
            }
        }
        return true;
    }

  private:
    platform::ScreenCapture& inner_;
    std::optional<CaptureFault> fault_;
    std::optional<Image> frozen_;
};

struct CaptureCase {
    const char* name;
    CaptureFault fault;
};

class CaptureFaultTest : public ClickFaultTest, public ::testing::WithParamInterface<CaptureCase> {
  protected:
    void SetUp() override {
        ClickFaultTest::SetUp();
        platform::Services services = injector_.AsServices();
        services.capture = &capture_;
        scope_.emplace(services);
    }
    void TearDown() override {
        scope_.reset();
        ClickFaultTest::TearDown();
    }
    FaultyCapture capture_{injector_};
    std::optional<platform::ServicesScope> scope_;
};

// A picture that lies may get a press onto a place of the game where the button has gone, never
// outside the game's window; once captures are right again, play goes on.
TEST_P(CaptureFaultTest, NothingOutsideTheGameWhileCapturesLieAndPlayResumesAfter) {
    StartAutoPlay(9);
    const size_t during = verdicts_.size();
    capture_.Set(GetParam().fault);
    RunFor(4000);
    capture_.Set(std::nullopt);
    for (size_t i = during; i < verdicts_.size(); ++i) EXPECT_TRUE(verdicts_[i].onGame);
    if (GetParam().fault != CaptureFault::Stale) {
        // A missing or blank picture shows no button to press.
        EXPECT_EQ(verdicts_.size(), during);
    }
    // AutoPlay may have stopped while no game was seen; the user starts it again.
    RunUntil([this] { return screen_.IsGameAreaFound(); }, 5000);
    if (!autoPlayOn) controller_.ToggleAutoPlay();
    const size_t after = verdicts_.size();
    RunFor(4000);
    EXPECT_GT(HitsSince(after), 3);
    for (size_t i = after; i < verdicts_.size(); ++i) {
        EXPECT_TRUE(verdicts_[i].onGame && verdicts_[i].element >= 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CaptureFaultTest,
                         ::testing::Values(CaptureCase{"Fails", CaptureFault::Fails},
                                           CaptureCase{"Black", CaptureFault::Black},
                                           CaptureCase{"HalfDrawn", CaptureFault::HalfDrawn},
                                           CaptureCase{"Stale", CaptureFault::Stale}),
                         [](const ::testing::TestParamInfo<CaptureCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace solvane::testing
