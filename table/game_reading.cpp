#include "table/game_reading.h"

#include <chrono>
#include <thread>

#include "engine/engine_state.h"

namespace solvane {

PictureReading ReadGame(GameScreen& screen, Engine& engine,
                        const std::function<void(uint32_t)>& waitBetweenPasses) {
    PictureReading reading;
    while (reading.passes < kMaxSearchPasses && !reading.areaFound) {
        if (reading.passes > 0) waitBetweenPasses(kMonitorIntervalMs);
        reading.areaFound = screen.FindGameArea();
        ++reading.passes;
    }
    reading.state = screen.ReadTable();
    reading.areaFound = screen.IsGameAreaFound();
    reading.cards = TableCards;
    reading.anchor = screen.Anchor();
    reading.kind = GameSearch.anchorKind;
    reading.advice = engine.Advise(reading.state);
    for (int i = 0; i < 1000 && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reading;
}

}  // namespace solvane
