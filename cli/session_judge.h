#pragma once

// Judges a whole PracticeTable.exe session from its log: the game is dealt again from the seed
// and every logged press, miss and resize is replayed into it, so the full picture on show at
// each press is known; each press must be the engine's advice on the truth of that picture.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace solvane::cli {

struct SessionVerdict {
    int32_t presses = 0;
    int32_t misses = 0;
    int32_t gamesEnded = 0;
    int32_t zoomResets = 0;
    int32_t resizes = 0;
    // Presses the engine would not have made on the truth, one line each.
    std::vector<std::string> wrongPresses;
    // Where the replay and the log disagree, or a line that cannot be read; the judgement
    // cannot be trusted past the first.
    std::vector<std::string> problems;
    // How many presses answered dialogs (OK, Yes, No, Play Again, Start Game).
    int32_t dialogAnswers = 0;
    // For each press, the milliseconds since the picture it answered appeared (the last state
    // or size change before it).
    std::vector<uint32_t> reactionMs;

    bool Clean() const { return wrongPresses.empty() && problems.empty() && misses == 0; }
};

// The log lines of a session dealt from seed without a start scene, judged with the settings
// Solvane played with.
SessionVerdict JudgeSession(const std::vector<std::string>& lines, uint64_t seed,
                            const SettingsValues& settings);

// One line: "presses P, misses M, wrong W, games G, dialogs D, zoom resets Z, resizes R".
std::string VerdictSummary(const SessionVerdict& verdict);

// One line on the reactions: "reaction: median M ms, 90th percentile N ms over K presses", or
// empty when there were none.
std::string ReactionSummary(const SessionVerdict& verdict);

}  // namespace solvane::cli
