#pragma once

// One look at the game as the monitor takes it: search passes until the game area is found (at
// most a full sweep), one read of the table, and the engine's advice on it. The command line
// takes it from the live screen and from pictures alike, and prints it the same way.

#include <cstdint>
#include <functional>

#include "base/geometry.h"
#include "engine/card.h"
#include "engine/engine.h"
#include "engine/table_state.h"
#include "table/game_screen.h"
#include "table/game_search_state.h"

namespace solvane {

struct PictureReading {
    // The game area was found within the passes allowed.
    bool areaFound = false;
    // The search passes run before the read (at most kMaxSearchPasses).
    int32_t passes = 0;
    TableState state;
    // TableCards after the read: empty or seven cards.
    CardList cards;
    // Zero when the area was not found.
    Point anchor;
    AnchorKind kind = AnchorKind::TableAnchor;
    Advice advice;
};

// A search gives up after this many passes without the area: a full sweep is six.
inline constexpr int32_t kMaxSearchPasses = 7;
// The monitor's pace between passes.
inline constexpr uint32_t kMonitorIntervalMs = 500;

// Runs the passes, the read and the advice; waitBetweenPasses(kMonitorIntervalMs) runs before
// every pass after the first. Returns once a worker the advice started has finished (or after a
// second), so that it cannot outlive the services it reads.
PictureReading ReadGame(GameScreen& screen, Engine& engine,
                        const std::function<void(uint32_t)>& waitBetweenPasses);

}  // namespace solvane
