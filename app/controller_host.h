#pragma once

// What the controller asks of the main window. The dialog implements it with window timers,
// its skinned labels and buttons, the tray and KestraDisplay; the scenario tests and the command
// line's play implement it on the simulated desktop's clock. Every call comes on the UI thread.

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "engine/engine.h"
#include "engine/table_state.h"

namespace solvane {

// The main window's timers, told apart by number.
enum TimerId : uint32_t {
    kTrayTimer = 103,         // 100 ms once: hide to the tray after a minimise
    kMonitorTimer = 104,      // 500 ms: watch the game
    kAutoPlayTimer = 105,     // 500 ms first, then PlaySpeed x 301 ms: one AutoPlay step
    kPlayTimeTimer = 106,     // 1 to 24 hours once: the play time is over
    kClockTimer = 107,        // 1000 ms: the AutoPlay clock
    kClockDelayTimer = 108,   // 60000 ms once: the clock may be shown
    kForegroundTimer = 109,   // 500 or 3000 ms: keep the game window in front
    kHintWaitTimer = 110,     // 20 ms: Show Hint waits for the engine's worker
    kAutoPlayWaitTimer = 112  // 20 ms: an AutoPlay step waits for the engine's worker
};

// The labels of the skinned dialog the controller writes.
enum LabelIndex : int32_t {
    kActivityLabel = 0,   // bottom line, left
    kClockLabel = 1,      // bottom line, right
    kGamesLabel = 2,      // band above the buttons, left
    kTeachOfferLabel = 4  // band above the buttons, second line: the offer to teach the look
};

class ControllerHost {
  public:
    virtual ~ControllerHost() = default;

    // Arms the window timer with this period; arming an armed timer restarts its period.
    // The host calls Controller::OnTimer(id) at each expiry until the timer is stopped; the
    // controller stops its one-shot timers itself.
    virtual void ArmTimer(uint32_t id, uint32_t periodMs) = 0;
    // Stops the timer; stopping a timer that is not armed does nothing.
    virtual void StopTimer(uint32_t id) = 0;

    // Writes label 0 to 4 and repaints it at once.
    virtual void SetLabelText(int32_t index, const std::string& text) = 0;
    // Running: AutoPlay shows its STOP pictures, Show Hint and Play Hint are disabled. Not
    // running: AUTOPLAY pictures, Play Hint enabled, Show Hint enabled while expanded.
    virtual void UpdateAutoPlayButton(bool running) = 0;
    // Adds the tray icon and hides the main window; when the shell refuses the icon the window
    // stays as it is, within the user's reach.
    virtual void HideToTray() = 0;
    // True when the window under this screen point is the AutoPlay button.
    virtual bool IsAutoPlayButtonAt(Point screen) const = 0;

    // Local date and time now, as days since 30 December 1899 with the time of day as the
    // fraction (the system's variant date).
    virtual double LocalDateTime() const = 0;

    // The hint display: store a TableState / mark an Advice, and repaint the panel.
    virtual void SetHintTableState(const TableState& state) = 0;
    virtual void SetHintAdvice(const Advice& advice) = 0;

    // Every AutoPlay step that read the table, once it has decided and before it acts: the state
    // it read and the advice it goes on to click (empty when the step ends AutoPlay at a game's
    // end). The window has nothing to do here; the command line's checked play judges each step.
    virtual void OnAutoPlayStep(const TableState& /*state*/, const Advice& /*advice*/) {}
};

}  // namespace solvane
