#pragma once

// The controller playing the practice game on the simulated desktop, with every service call
// passing a fault injector: a test makes the world change at an exact call (the game window
// closes just before the enumeration, moves between the move and the press of a click, ...) and
// every press is judged where it lands, at the moment it is sent.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/fake/fault_injector.h"
#include "tests/app/controller_fixture.h"
#include "tools/practice-table/practice_game.h"
#include "tools/practice-table/scene_renderer.h"

namespace solvane::testing {

// One button press as it reached the screen.
struct PressVerdict {
    int64_t call = 0;      // index of the press among the service calls
    uint32_t tick = 0;     // when it was sent
    bool onGame = false;   // the window under the cursor shows the game
    int32_t element = -1;  // the game's element under it, -1 for none or not on the game
    // Sent in the same instant as the fault: no check can come between them.
    bool atFaultInstant = false;
};

class FaultTest : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        injectedScope_.emplace(injector_.AsServices());
        injector_.SetHook(
            [this](platform::ServiceCall call, int64_t index) { OnCall(call, index); });
        host_.SetAfterMessage([this] { DeliverToGame(); });
    }

    void TearDown() override {
        injector_.SetHook(nullptr);
        injectedScope_.reset();
        ControllerTest::TearDown();
    }

    // Starts the practice game and opens its window; the controller finds it.
    void StartPlaying(uint64_t seed) {
        play_.emplace(seed);
        OpenGame(kGameCorner.x, kGameCorner.y);
        StartController();
    }
    // Starts the practice game and switches AutoPlay on; a second of play has passed.
    void StartAutoPlay(uint64_t seed) {
        StartPlaying(seed);
        controller_.ToggleAutoPlay();
        ASSERT_TRUE(autoPlayOn);
        RunFor(1000);
    }

    // Opens a browser window showing the game at (left, top), on top and in front.
    platform::WindowHandle OpenGame(int32_t left, int32_t top) {
        return OpenScene(play_->CurrentScene(), left, top);
    }
    // Opens a browser window showing the scene, taken for the game's window.
    platform::WindowHandle OpenScene(const practice::Scene& scene, int32_t left, int32_t top) {
        const platform::WindowHandle window = AddGame(scene, left, top);
        system_.desktop.Find(window)->onMouse =
            [this](platform::FakeDesktop&, platform::WindowHandle,
                   const platform::MouseInput& input, Point windowPoint) {
                if ((input.flags & platform::mouse_flags::kLeftDown) != 0) {
                    pending_.push_back(windowPoint);
                }
            };
        gameWindows_.insert(window);
        game_ = window;
        return window;
    }
    void CloseGame() {
        system_.desktop.RemoveWindow(game_);
        gameWindows_.erase(game_);
        game_ = platform::WindowHandle::None;
    }

    // Runs the action just before the service call of this index is carried out.
    void StrikeAt(int64_t index, std::function<void()> action) {
        strikeCall_.reset();
        strikeIndex_ = index;
        strike_ = std::move(action);
    }
    // Runs the action just before the next call of this kind, the nth one from now (1: the next),
    // counting only calls made while when() holds (always, without a when).
    void StrikeAtNext(platform::ServiceCall call, int32_t nth, std::function<void()> action,
                      std::function<bool()> when = {}) {
        strikeCall_ = call;
        strikeCountdown_ = nth;
        strikeWhen_ = std::move(when);
        strike_ = std::move(action);
    }
    bool Struck() const { return !strike_; }
    // Sees every service call after the fault and the judging of a press.
    void Observe(std::function<void(platform::ServiceCall, int64_t)> observer) {
        observer_ = std::move(observer);
    }
    void Disarm() { StrikeAt(-1, nullptr); }

    // Presses that reached a window that does not show the game, except one sent in the same
    // instant as the fault (no check can come between them).
    std::vector<PressVerdict> StrayPresses() const {
        std::vector<PressVerdict> stray;
        for (const PressVerdict& p : verdicts_) {
            if ((!p.onGame || p.element < 0) && !p.atFaultInstant) stray.push_back(p);
        }
        return stray;
    }
    int64_t PressesAtTheFaultInstant() const {
        int64_t n = 0;
        for (const PressVerdict& p : verdicts_) n += p.atFaultInstant ? 1 : 0;
        return n;
    }

    // The game took a press and moved on: its windows show the new screen at once. A test of a
    // late repaint paints later.
    virtual void ShowGameMoved() {
        for (const platform::WindowHandle window : gameWindows_) {
            system_.desktop.Find(window)->contents = practice::RenderScene(play_->CurrentScene());
        }
    }

    platform::FaultInjector injector_{system_.AsServices(&resources_)};
    std::optional<practice::PracticeGame> play_;
    // The window that shows the game now (None while it is closed).
    platform::WindowHandle game_ = platform::WindowHandle::None;
    std::vector<PressVerdict> verdicts_;
    int64_t struckAt_ = -1;

  private:
    void OnCall(platform::ServiceCall call, int64_t index) {
        bool strikeNow = strike_ && index == strikeIndex_;
        if (strike_ && call == strikeCall_ && (!strikeWhen_ || strikeWhen_()) &&
            --strikeCountdown_ == 0) {
            strikeNow = true;
        }
        if (strikeNow) {
            const std::function<void()> action = std::move(strike_);
            strike_ = nullptr;
            strikeIndex_ = -1;
            strikeCall_.reset();
            struckAt_ = index;
            action();
        }
        if (call == platform::ServiceCall::MousePress) Judge(index);
        if (observer_) observer_(call, index);
    }

    void Judge(int64_t index) {
        Point cursor;
        system_.input.CursorPosition(cursor);
        platform::WindowHandle top = system_.desktop.WindowFromPoint(cursor);
        while (system_.desktop.Parent(top) != platform::WindowHandle::None) {
            top = system_.desktop.Parent(top);
        }
        PressVerdict verdict{.call = index, .tick = Now(), .atFaultInstant = index == struckAt_};
        verdict.onGame = gameWindows_.contains(top);
        if (verdict.onGame && play_) {
            const Rect& b = system_.desktop.Find(top)->bounds;
            verdict.element = play_->ElementAt({cursor.x - b.left, cursor.y - b.top});
        }
        verdicts_.push_back(verdict);
    }

    void DeliverToGame() {
        if (!play_) return;
        const size_t before = play_->Log().size();
        for (const Point point : pending_) play_->Click(point);
        pending_.clear();
        if (play_->Log().size() != before) ShowGameMoved();
    }

    std::optional<platform::ServicesScope> injectedScope_;
    std::set<platform::WindowHandle> gameWindows_;
    std::vector<Point> pending_;
    std::function<void()> strike_;
    int64_t strikeIndex_ = -1;
    std::optional<platform::ServiceCall> strikeCall_;
    int32_t strikeCountdown_ = 0;
    std::function<bool()> strikeWhen_;
    std::function<void(platform::ServiceCall, int64_t)> observer_;
};

}  // namespace solvane::testing
