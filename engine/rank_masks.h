#pragma once

#include <cstdint>

namespace solvane {

// Rank sets as 13-bit masks, bit 0 = rank 2 ... bit 12 = ace; shared by the evaluator and the
// straight tests.

// The rank bit of a slot value; 0 for placeholders, rank-less cards and non-cards.
uint32_t RankBitOfValue(int32_t value);

// Top rank of the highest five-rank run in the set, 5 for A-2-3-4-5, 0 when there is none.
int StraightTopOfRanks(uint32_t rankMask);

}  // namespace solvane
