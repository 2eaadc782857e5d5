#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "cli/card_tokens.h"
#include "cli/commands.h"
#include "engine/engine.h"

namespace solvane::cli {

namespace {

int RunAdvise(const Args& args) {
    if (args.empty()) return Fail("advise needs a table state of 'X' and '.'");
    if (!IsTableStateText(args[0])) return Fail("table state may hold only 'X' and '.'");
    const size_t cardCount = args.size() - 1;
    if (cardCount != 0 && cardCount != 7) {
        return Fail("expected 0 or 7 cards, got " + std::to_string(cardCount));
    }
    TableCards.clear();
    for (size_t i = 1; i < args.size(); ++i) {
        const auto parsed = ParseCardToken(args[i]);
        if (!parsed) return Fail("bad card '" + std::string(args[i]) + "'");
        TableCards.push_back(*parsed);
    }

    Engine engine;
    const Advice advice = engine.Advise(TableState(args[0]));
    // Let a worker the request started finish before the process goes away.
    for (int i = 0; i < 1000 && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string out;
    for (int32_t code : advice) {
        if (!out.empty()) out += ' ';
        out += std::to_string(code);
    }
    std::printf("%s\n", out.empty() ? "none" : out.c_str());
    return 0;
}

const CommandRegistration kRegistration{{"advise", &RunAdvise, "advise STATE [C0 ... C6]"}};

}  // namespace

}  // namespace solvane::cli
