// Arbitrary bytes as a table state and seven cards: the engine must classify anything and raise
// nothing but its invalid-argument error for a short state.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace solvane;
    if (size < 15) return 0;
    static Engine engine;
    SetWorkerLauncher([](Engine*) { return false; });  // keep the run single-threaded
    TableCards.assign(7, card());
    for (size_t i = 0; i < 7; ++i) {
        TableCards[i] = card(static_cast<char>(data[2 * i]), static_cast<char>(data[2 * i + 1]));
    }
    const size_t stateLength = data[14] % 32;
    TableState state;
    for (size_t i = 0; i < stateLength; ++i) {
        state += (15 + i < size && (data[15 + i] & 1)) ? 'X' : '.';
    }
    try {
        const Advice advice = engine.Advise(state);
        if (advice.size() > 1) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    HandRecord record;
    engine.SetCurrentCards(TableCards);
    engine.EvaluateSuited(record);
    engine.EvaluateRanks(record);
    (void)engine.StraightStanding();
    (void)engine.HasStraightDraw();
    return 0;
}
