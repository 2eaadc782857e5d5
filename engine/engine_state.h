#pragma once

#include <atomic>
#include <cstdint>

namespace solvane {

struct ClickPoint {
    int32_t x = -1;
    int32_t y = -1;
    // A point is usable only when both coordinates are above -1.
    bool IsValid() const { return x > -1 && y > -1; }
    friend bool operator==(const ClickPoint&, const ClickPoint&) = default;
};

// The worker's published point. Written by the worker, read by the UI thread only after it has
// seen EngineBusy drop (acquire), which the worker clears with release after the point is stored.
class SharedClickPoint {
  public:
    // Publishes both coordinates; the flag that follows orders them for readers.
    void Store(ClickPoint point) {
        x_.store(point.x, std::memory_order_relaxed);
        y_.store(point.y, std::memory_order_relaxed);
    }
    // The last stored point; consistent only after the acquire read of EngineBusy as false.
    ClickPoint Load() const {
        return {x_.load(std::memory_order_relaxed), y_.load(std::memory_order_relaxed)};
    }

  private:
    std::atomic<int32_t> x_{-1};
    std::atomic<int32_t> y_{-1};
};

// Process-wide engine flags and result, alive for the whole run. They have static storage and
// trivial destruction, so a worker still running at exit never touches freed memory.

// True while the worker runs. Only Engine::Advise and the worker write it, the worker clearing it
// (release) after its point is stored; everyone else only reads it, with acquire.
extern std::atomic<bool> EngineBusy;
// The worker's result in game-window coordinates, (-1, -1) for none. Written by the worker and
// Engine::ResetClickPoint; whoever acts on it reads EngineBusy false first.
extern SharedClickPoint EngineClickPoint;
// Set by the options dialog on OK; read and cleared by the next Engine::Advise.
extern std::atomic<bool> OptionsChanged;

}  // namespace solvane
