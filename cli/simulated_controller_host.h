#pragma once

// The main window's side of the controller on the simulated desktop. Its window timers run on the
// manual clock: a due timer posts one message of the thread, as the system posts WM_TIMER, and
// the message calls Controller::OnTimer. There are no labels or panel to paint, no tray and no
// AutoPlay button under any screen point.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/controller.h"
#include "app/controller_host.h"
#include "platform/fake/fake_clock.h"

namespace solvane::cli {

class SimulatedControllerHost : public ControllerHost {
  public:
    using StepObserver = std::function<void(const TableState& state, const Advice& advice)>;

    explicit SimulatedControllerHost(platform::FakeClock& clock) : clock_(clock) {}
    SimulatedControllerHost(const SimulatedControllerHost&) = delete;
    SimulatedControllerHost& operator=(const SimulatedControllerHost&) = delete;

    // The controller the timer messages go to; it must outlive the running of the clock.
    void Attach(Controller& controller) { controller_ = &controller; }
    // Hears every AutoPlay step, inside its timer message.
    void SetStepObserver(StepObserver observer) { observer_ = std::move(observer); }

    // Lets simulated time pass until `done` holds after the messages of a tick, at most limitMs:
    // dispatches the messages, then moves the clock to the next timer due. A worker the engine
    // started runs on a thread of its own; the clock stands still until it has finished, so that a
    // run goes the same way whatever the threads do. True when `done` held.
    bool RunUntil(const std::function<bool()>& done, uint32_t limitMs);

    // From now on a limited play time runs out after this many milliseconds of simulated time
    // instead of its hours (0: its hours), so that a short run sees it end.
    void SetPlayTimeMs(uint32_t ms) { playTimeMs_ = ms; }

    void ArmTimer(uint32_t id, uint32_t periodMs) override;
    void StopTimer(uint32_t id) override;
    void SetLabelText(int32_t /*index*/, const std::string& /*text*/) override {}
    void UpdateAutoPlayButton(bool /*running*/) override {}
    void HideToTray() override {}
    bool IsAutoPlayButtonAt(Point /*screen*/) const override { return false; }
    // A fixed local start, 1 January 2027 at 00:00, moved on by the clock.
    double LocalDateTime() const override;
    void SetHintTableState(const TableState& /*state*/) override {}
    void SetHintAdvice(const Advice& /*advice*/) override {}
    void OnAutoPlayStep(const TableState& state, const Advice& advice) override;

  private:
    struct Timer {
        uint32_t periodMs = 0;
        uint64_t generation = 0;
        uint32_t nextDue = 0;
        bool active = false;
        // A message of this timer waits in the queue.
        bool posted = false;
    };

    void Schedule(uint32_t id, uint64_t generation, uint32_t due);
    bool IsCurrent(uint32_t id, uint64_t generation) const;
    // The tick at which the earliest armed timer falls due, if any is armed.
    std::optional<uint32_t> NextDue() const;

    platform::FakeClock& clock_;
    Controller* controller_ = nullptr;
    StepObserver observer_;
    std::map<uint32_t, Timer> timers_;
    uint64_t generation_ = 0;
    uint32_t playTimeMs_ = 0;
};

// Waits in real time, at most 2 s, for a worker the engine started to finish.
void WaitForEngineWorker();

}  // namespace solvane::cli
