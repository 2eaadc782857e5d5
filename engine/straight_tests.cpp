#include <algorithm>
#include <vector>

#include "engine/engine.h"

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
    RankOnlyValues(values);
    int completing = 0;
    for (int r = 2; r <= 14; ++r) {
        record = MakeHandRecord(values);
        record[static_cast<size_t>(slot)] = r + madeUpSuit;
        EvaluateHand(record, values[0], values[1]);
        completing += record[0] == Straight;
    }
    return completing >= 2;
}

int Engine::StraightStanding() const {
    HandRecord record;
    EvaluateRanks(record);
    if (record[0] != Straight) return 0;
    const int32_t mine = record[2];

    ValueList values;
    RankOnlyValues(values);
    std::vector<int32_t> higherTops;
    for (int r1 = 2; r1 <= 14; ++r1) {
        for (int r2 = 2; r2 <= 14; ++r2) {
            record = MakeHandRecord(
                {r1 + 100, r2 + 200, values[2], values[3], values[4], values[5], values[6]});
            EvaluateHand(record, r1 + 100, r2 + 200);
            if (record[0] == Straight && record[2] > mine &&
                std::find(higherTops.begin(), higherTops.end(), record[2]) == higherTops.end()) {
                higherTops.push_back(record[2]);
            }
        }
    }
    return 1 + static_cast<int>(higherTops.size());
}

}  // namespace solvane
