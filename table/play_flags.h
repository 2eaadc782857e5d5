#pragma once

// The controller's two process-wide flags, read by GameScreen::ClickElements before each click.
// The controller sets them; they live here until it has a home of its own. UI thread only.

namespace solvane {

// AutoPlay is running (Play Hint runs through AutoPlay and sets it too).
extern bool autoPlayOn;
// The current AutoPlay run is a single Play Hint move.
extern bool playHintMode;

}  // namespace solvane
