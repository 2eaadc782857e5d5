#include <cstdio>
#include <string>

#include "base/words.h"
#include "cli/card_tokens.h"
#include "cli/commands.h"
#include "engine/engine.h"

namespace solvane::cli {

namespace {

constexpr size_t kCardsPerHand = 7;

// Fills the engine's cards from seven tokens; false on any malformed token.
bool SetCards(Engine& engine, const Args& tokens, std::string& error) {
    if (tokens.size() != kCardsPerHand) {
        error = "expected 7 cards, got " + std::to_string(tokens.size());
        return false;
    }
    CardList cards(kCardsPerHand);
    for (size_t i = 0; i < kCardsPerHand; ++i) {
        const auto parsed = ParseCardToken(tokens[i]);
        if (!parsed) {
            error = "bad card '" + std::string(tokens[i]) +
                    "' (rank 2-9 t j q k a or ., suit h c d s or .)";
            return false;
        }
        cards[i] = *parsed;
    }
    engine.SetCurrentCards(cards);
    return true;
}

void AppendSlots(const HandRecord& record, std::string& out) {
    for (int i = 0; i < 7; ++i) {
        if (i) out += ' ';
        out += std::to_string(record[static_cast<size_t>(i)]);
    }
    out += '\n';
}

int EvalStream(Engine& engine) {
    std::string line, out, error;
    HandRecord record;
    long lineNumber = 0;
    int c = 0;
    while (c != EOF) {
        line.clear();
        while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
        ++lineNumber;
        const Args words = SplitWords(line);
        if (words.empty()) continue;
        if (!SetCards(engine, words, error)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            return Fail("line " + std::to_string(lineNumber) + ": " + error);
        }
        engine.EvaluateSuited(record);
        AppendSlots(record, out);
        if (out.size() > (1u << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int RunEval(const Args& args) {
    Engine engine;
    if (args.empty()) return EvalStream(engine);
    std::string error;
    if (!SetCards(engine, args, error)) return Fail(error);
    HandRecord record;
    engine.EvaluateSuited(record);
    std::string out;
    AppendSlots(record, out);
    std::fputs(out.c_str(), stdout);
    return 0;
}

const CommandRegistration kRegistration{
    {"eval", &RunEval, "eval [C0 C1 C2 C3 C4 C5 C6]   (no cards: one hand per line on stdin)"}};
}  // namespace

}  // namespace solvane::cli
