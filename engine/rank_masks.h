#pragma once

#include <array>
#include <cstdint>

namespace solvane {

// Rank sets as 13-bit masks, bit 0 = rank 2 ... bit 12 = ace; shared by the evaluator and the
// straight tests.

// The rank bit of a card value (one read without its suit included); 0 for rank-less cards and
// non-cards. Placeholders must be left out by the caller.
uint32_t RankBitOfValue(int32_t value);

// For every rank set: the top rank of its highest five-rank run, 5 for A-2-3-4-5, 0 for none.
extern const std::array<uint8_t, 8192> kStraightTopOfRanks;

inline int StraightTopOfRanks(uint32_t rankMask) {
    return kStraightTopOfRanks[rankMask & 0x1FFF];
}

// The bit of a rank number 2..14.
constexpr uint32_t RankBit(int rank) {
    return 1u << (rank - 2);
}

}  // namespace solvane
