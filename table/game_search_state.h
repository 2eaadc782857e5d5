#pragma once

// The table reader's process-wide search state, kept from one pass of GameScreen::FindGameArea
// to the next. UI thread only.

#include <cstdint>

#include "base/geometry.h"
#include "platform/platform.h"

namespace solvane {

// Which template family gave the anchor.
enum class AnchorKind { TableAnchor, PanelAnchor };

struct GameSearchState {
    // The previous pass found the anchor.
    bool areaFound = false;
    // 1 to 7: the search region of the pass (0 before the first pass).
    int32_t SearchPhase = 0;
    // Centre of the last anchor-template hit, also of a yellow bar that then failed its tests.
    Point lastMatch;
    // Game window of the previous pass.
    platform::WindowHandle lastWindow = platform::WindowHandle::None;
    // Window rectangle of the previous pass, screen coordinates.
    Rect previousRect;
    // The first pass has run (it starts the zoom wait).
    bool started = false;
    // A zoom reset is owed to a newly chosen window, since zoomWaitStart (tick count, ms).
    bool ZoomResetPending = false;
    uint32_t zoomWaitStart = 0;
    // The previous pass found the browser's home icon, centred at homeIcon (window coordinates).
    bool HomeIconFound = false;
    Point homeIcon;
    AnchorKind anchorKind = AnchorKind::TableAnchor;
    // The panel anchor lies in the left third of the window.
    bool PanelOnLeft = false;
    // The window confirmed to show the game, not covered at its anchor; kept while usable.
    platform::WindowHandle confirmedGameWindow = platform::WindowHandle::None;
    // The program's own main window, never taken for the game.
    platform::WindowHandle programWindow = platform::WindowHandle::None;
};

extern GameSearchState GameSearch;

// Back to the state at start-up (for a new run of the reader, and for tests).
void ResetGameSearch();

}  // namespace solvane
