#include "cli/simulated_controller_host.h"

#include <chrono>
#include <thread>

#include "engine/engine_state.h"

namespace solvane::cli {

namespace {

constexpr int32_t kWorkerWaitLimitMs = 2000;
// 1 January 2027 as days since 30 December 1899.
constexpr double kStartDate = 46388.0;
constexpr double kMillisecondsPerDay = 86400000.0;

// Whether tick a comes before tick b on the wrapping 32-bit clock.
bool Before(uint32_t a, uint32_t b) {
    return a - b >= 0x80000000U;
}

}  // namespace

void WaitForEngineWorker() {
    for (int32_t i = 0; i < kWorkerWaitLimitMs && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool SimulatedControllerHost::RunUntil(const std::function<bool()>& done, uint32_t limitMs) {
    const uint32_t end = clock_.TickCount() + limitMs;
    for (;;) {
        clock_.PumpMessages();
        if (done()) return true;
        const uint32_t now = clock_.TickCount();
        if (!Before(now, end)) return false;
        WaitForEngineWorker();
        const std::optional<uint32_t> due = NextDue();
        const uint32_t next = due && Before(*due, end) ? *due : end;
        // A due tick is always ahead of now; one step at least keeps a late one from spinning.
        clock_.Advance(Before(now, next) ? next - now : 1);
    }
}

void SimulatedControllerHost::ArmTimer(uint32_t id, uint32_t periodMs) {
    if (id == kPlayTimeTimer && playTimeMs_ > 0) periodMs = playTimeMs_;
    Timer& timer = timers_[id];
    timer.periodMs = periodMs;
    timer.generation = ++generation_;
    timer.active = true;
    // A message still queued belongs to the old period and will be dropped.
    timer.posted = false;
    Schedule(id, timer.generation, clock_.TickCount() + periodMs);
}

void SimulatedControllerHost::StopTimer(uint32_t id) {
    timers_[id].active = false;
}

double SimulatedControllerHost::LocalDateTime() const {
    return kStartDate + static_cast<double>(clock_.TickCount()) / kMillisecondsPerDay;
}

void SimulatedControllerHost::OnAutoPlayStep(const TableState& state, const Advice& advice) {
    if (observer_) observer_(state, advice);
}

// A due timer posts one message, never a second while one waits, and falls due again a period
// later; the messages of a stopped or re-armed timer are dropped.
void SimulatedControllerHost::Schedule(uint32_t id, uint64_t generation, uint32_t due) {
    timers_[id].nextDue = due;
    clock_.RunAtTick(due, [this, id, generation, due] {
        if (!IsCurrent(id, generation)) return;
        Timer& timer = timers_[id];
        Schedule(id, generation, due + timer.periodMs);
        if (timer.posted) return;
        timer.posted = true;
        clock_.Post([this, id, generation] {
            timers_[id].posted = false;
            if (IsCurrent(id, generation) && controller_ != nullptr) controller_->OnTimer(id);
        });
    });
}

bool SimulatedControllerHost::IsCurrent(uint32_t id, uint64_t generation) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second.active && it->second.generation == generation;
}

std::optional<uint32_t> SimulatedControllerHost::NextDue() const {
    std::optional<uint32_t> next;
    for (const auto& [id, timer] : timers_) {
        if (timer.active && (!next || Before(timer.nextDue, *next))) next = timer.nextDue;
    }
    return next;
}

}  // namespace solvane::cli
