#include <bit>

#include "engine/engine.h"
#include "engine/rank_masks.h"

namespace solvane {

bool Engine::HasStraightDraw() const {
    HandRecord record;
    EvaluateRanks(record);
    if (record[0] == Straight) return true;

    // Try every rank in the next card's place and count those that complete a straight.
    int slot = 0;
    int madeUpSuit = 0;
    if (IsFlop()) {
        slot = 12;
        madeUpSuit = 200;
    } else if (IsTurn()) {
        slot = 13;
        madeUpSuit = 300;
    } else {
        return false;
    }
    ValueList values;
    const PlaceholderMask placeholders = RankOnlyValues(values);
    const size_t next = static_cast<size_t>(slot - hand_slot::kFirstCard);
    int completing = 0;
    for (int r = 2; r <= 14; ++r) {
        ValueList withNext = values;
        withNext[next] = r + madeUpSuit;
        EvaluateValues(record, withNext, values[0], values[1], placeholders & ~(1u << next));
        completing += record[0] == Straight;
    }
    return completing >= 2;
}

int Engine::StraightStanding() const {
    HandRecord record;
    EvaluateRanks(record);
    if (record[0] != Straight) return 0;
    const int32_t mine = record[2];

    // Two hole cards of ranks r1, r2 with the board's rank-only values: the made-up suits keep
    // every suit at two cards, so the hand is a straight exactly when its ranks hold a run, and
    // the straight's top is that of the rank set. One table look-up per pair replaces 169 full
    // evaluations with the same answers.
    ValueList values;
    const PlaceholderMask placeholders = RankOnlyValues(values);
    uint32_t board = 0;
    for (size_t i = 2; i < values.size(); ++i) {
        if (!(placeholders >> i & 1)) board |= RankBitOfValue(values[i]);
    }
    uint32_t higherTops = 0;  // one bit per top rank
    for (int r1 = 2; r1 <= 14; ++r1) {
        for (int r2 = 2; r2 <= 14; ++r2) {
            const int top = StraightTopOfRanks(board | RankBit(r1) | RankBit(r2));
            if (top > mine) higherTops |= 1u << top;
        }
    }
    return 1 + std::popcount(higherTops);
}

}  // namespace solvane
