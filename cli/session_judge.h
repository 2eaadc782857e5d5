#pragma once

// Judges a whole PracticeTable.exe session from its log: the game is dealt again from the seed
// and every logged press, miss and resize is replayed into it, so the full picture on show at
// each press is known; each press must be the engine's advice on the truth of that picture.

#include <cstdint>
#include <string>
#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "settings/settings.h"

namespace solvane::cli {

struct SessionVerdict {
    int32_t presses = 0;
    int32_t misses = 0;
    int32_t gamesEnded = 0;
    int32_t zoomResets = 0;
    int32_t resizes = 0;
    // Presses the engine would not have made on the truth, and clicks on no element, one line
    // each: the log's line and the picture the game showed ("on state S cards C0..C6").
    std::vector<std::string> wrongPresses;
    std::vector<std::string> missedClicks;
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
// Solvane played with, the game drawn at the display scale the practice table drew it at.
SessionVerdict JudgeSession(const std::vector<std::string>& lines, uint64_t seed,
                            const SettingsValues& settings,
                            const DisplayScale& scale = DisplayScale());

// Where Solvane aimed each click, read from the lines its debug log writes for a press:
// "click at X Y (screen SX SY): moved T, cursor checked at CX CY, down D, up U".
struct AimedClick {
    uint32_t downTick = 0;
    Point aimed;  // window coordinates
};
std::vector<AimedClick> AimedClicks(const std::vector<std::string>& debugLogLines);

// The click whose press was sent last at or before the tick of a game's log line, within a
// second: "aimed X Y, down D"; empty when none is.
std::string AimedBefore(const std::vector<AimedClick>& clicks, const std::string& gameLogLine);

// One line: "presses P, misses M, wrong W, games G, dialogs D, zoom resets Z, resizes R".
std::string VerdictSummary(const SessionVerdict& verdict);

// One line on the reactions: "reaction: median M ms, 90th percentile N ms over K presses", or
// empty when there were none.
std::string ReactionSummary(const SessionVerdict& verdict);

}  // namespace solvane::cli
