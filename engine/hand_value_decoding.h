#pragma once

#include <cstdint>

#include "engine/hand_record.h"

namespace solvane {

// How the evaluator reads one card value; placeholders are set aside before (PlaceholderMask).
// 100..499 carry suit value/100 and, when value%100 is 2..14, a rank; a card read with a suit
// but no rank still counts towards its suit. 2..14 is a card read without its suit: a rank and
// no suit. Anything else is not a card at all.
constexpr int SuitOfValue(int32_t v) {
    return (v >= 100 && v < 500) ? v / 100 : 0;
}
constexpr int RankOfValue(int32_t v) {
    const int rank = v % 100;
    return (v >= 0 && v < 500 && rank >= 2 && rank <= 14) ? rank : 0;
}

// The plain step-by-step evaluator: sorts, looks for a flush, reduces to ranks, looks for a
// straight, then for groups. Slow but obviously right; the fast evaluator is checked against it
// over every seven-card hand and uses it for the rare inputs its tables do not cover.
void EvaluateHandStepByStep(HandRecord& record, int32_t hole0, int32_t hole1,
                            PlaceholderMask placeholders = 0);

// Hole flush fields: a hole value counts when it has the flush suit, lies above the lowest of
// the five flush cards and is not the flush's highest card. Writes slots 3 and 4.
inline void WriteHoleFlushFields(int32_t* record, int suit, int32_t lowest, int32_t highest,
                                 int32_t hole0, int32_t hole1) {
    const auto field = [&](int32_t hole) { return (hole > lowest && hole != highest) ? hole : 0; };
    const bool first = SuitOfValue(hole0) == suit;
    const bool second = SuitOfValue(hole1) == suit;
    record[3] = first ? field(hole0) : (second ? field(hole1) : 0);
    record[4] = (first && second) ? field(hole1) : 0;
}

}  // namespace solvane
