#include <algorithm>
#include <array>
#include <bit>

#include "engine/engine.h"
#include "engine/hand_value_decoding.h"
#include "engine/rank_masks.h"

// The fast evaluator. It never sorts: it folds the seven values into bit masks of ranks (one bit
// per rank, bit 0 = rank 2) seen once, twice, three and four times, plus a mask per suit, and
// answers every slot from two 8192-entry tables. Results equal EvaluateHandStepByStep.

namespace solvane {

namespace {

constexpr int kRankBits = 13;
constexpr uint32_t kMaskCount = 1u << kRankBits;

// Top rank of the highest five-rank run in the mask, 5 for the wheel, 0 for none.
constexpr std::array<uint8_t, kMaskCount> MakeStraightTops() {
    std::array<uint8_t, kMaskCount> tops{};
    for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
        for (int top = 14; top >= 6 && tops[mask] == 0; --top) {
            const uint32_t run = 0x1Fu << (top - 6);
            if ((mask & run) == run) tops[mask] = static_cast<uint8_t>(top);
        }
        constexpr uint32_t kWheel = (1u << 12) | 0xFu;  // A, 2, 3, 4, 5
        if (tops[mask] == 0 && (mask & kWheel) == kWheel) tops[mask] = 5;
    }
    return tops;
}

// The five highest ranks in the mask, highest in the low nibble; missing ranks are 0.
constexpr std::array<uint32_t, kMaskCount> MakeTopRanks() {
    std::array<uint32_t, kMaskCount> packed{};
    for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
        int taken = 0;
        for (int bit = kRankBits - 1; bit >= 0 && taken < 5; --bit) {
            if (mask & (1u << bit)) packed[mask] |= static_cast<uint32_t>(bit + 2) << (4 * taken++);
        }
    }
    return packed;
}

// Everything the evaluator needs of one slot value, so that folding a card costs one load.
struct SlotInfo {
    uint64_t suitRankBit;   // the rank bit in the 16-bit lane of its suit (suits 1..4)
    uint32_t suitCountBit;  // 1 in the nibble of its suit number 0..4
    uint32_t rankBit;       // 0 for rank-less cards
};

constexpr std::array<SlotInfo, 500> MakeSlotInfo() {
    std::array<SlotInfo, 500> info{};
    for (int v = 0; v < 500; ++v) {
        const int rank = RankOfValue(v);
        const int suit = SuitOfValue(v);
        const uint32_t bit = rank ? 1u << (rank - 2) : 0u;
        info[static_cast<size_t>(v)] = {suit ? static_cast<uint64_t>(bit) << (16 * (suit - 1)) : 0u,
                                        1u << (4 * suit), bit};
    }
    return info;
}

constexpr auto kTopRanks = MakeTopRanks();
constexpr auto kSlotInfo = MakeSlotInfo();

inline SlotInfo InfoOf(int32_t value) {
    return static_cast<uint32_t>(value) < kSlotInfo.size() ? kSlotInfo[static_cast<size_t>(value)]
                                                           : SlotInfo{0, 1, 0};
}

inline int32_t NthRank(uint32_t packed, int n) {
    return static_cast<int32_t>((packed >> (4 * n)) & 0xF);
}
inline int32_t HighestRank(uint32_t mask) {
    return NthRank(kTopRanks[mask], 0);
}
inline uint32_t BitOf(int32_t rank) {
    return rank ? 1u << (rank - 2) : 0u;
}

inline void Write(HandRecord& r, int32_t category, int32_t main, int32_t second, int32_t k3 = 0,
                  int32_t k4 = 0, int32_t k5 = 0, int32_t k6 = 0) {
    r[0] = category;
    r[1] = main;
    r[2] = second;
    r[3] = k3;
    r[4] = k4;
    r[5] = k5;
    r[6] = k6;
}

// Returns false when the suit holds duplicate or rank-less cards, which the masks cannot see.
bool EvaluateFlushFast(HandRecord& r, int suit, uint32_t count, uint32_t mask, int32_t hole0,
                       int32_t hole1) {
    if (static_cast<uint32_t>(std::popcount(mask)) != count) return false;
    const int32_t base = suit * 100;
    if (const int32_t top = kStraightTopOfRanks[mask]) {
        if (top == 5) {
            Write(r, StraightFlush, 0, base + 5);
            return true;
        }
        Write(r, StraightFlush, 0, base + top);
        WriteHoleFlushFields(r.data(), suit, base + top - 4, base + top, hole0, hole1);
        return true;
    }
    const uint32_t packed = kTopRanks[mask];
    const int32_t highest = base + NthRank(packed, 0);
    Write(r, Flush, 0, highest);
    WriteHoleFlushFields(r.data(), suit, base + NthRank(packed, 4), highest, hole0, hole1);
    return true;
}

void EvaluateGroups(HandRecord& r, uint32_t present, uint32_t pairs, uint32_t trips,
                    uint32_t quads) {
    if (const int32_t top = kStraightTopOfRanks[present]) {
        Write(r, Straight, 0, top);
    } else if (quads) {
        const int32_t q = HighestRank(quads);
        Write(r, FourOfAKind, q, HighestRank(present & ~BitOf(q)));
    } else if (trips) {
        const int32_t t = HighestRank(trips);
        if (const uint32_t otherPairs = pairs & ~BitOf(t)) {
            Write(r, FullHouse, t, HighestRank(otherPairs));
        } else {
            const uint32_t k = kTopRanks[present & ~BitOf(t)];
            Write(r, ThreeOfAKind, t, NthRank(k, 0), NthRank(k, 1));
        }
    } else if (pairs) {
        const uint32_t p = kTopRanks[pairs];
        const int32_t high = NthRank(p, 0);
        if (const int32_t low = NthRank(p, 1)) {
            Write(r, TwoPair, high, low, HighestRank(present & ~BitOf(high) & ~BitOf(low)));
        } else {
            const uint32_t k = kTopRanks[present & ~BitOf(high)];
            Write(r, OnePair, high, NthRank(k, 0), NthRank(k, 1), NthRank(k, 2));
        }
    } else {
        const uint32_t k = kTopRanks[present];
        Write(r, HighCard, 0, NthRank(k, 0), NthRank(k, 1), NthRank(k, 2), NthRank(k, 3),
              NthRank(k, 4));
    }
}

}  // namespace

constexpr std::array<uint8_t, kMaskCount> kStraightTopOfRanks = MakeStraightTops();

uint32_t RankBitOfValue(int32_t value) {
    return InfoOf(value).rankBit;
}

void Engine::EvaluateHand(HandRecord& record, int32_t hole0, int32_t hole1,
                          PlaceholderMask placeholders) const {
    ValueList values;
    std::copy(record.begin() + hand_slot::kFirstCard, record.end(), values.begin());
    EvaluateValues(record, values, hole0, hole1, placeholders);
}

void Engine::EvaluateValues(HandRecord& record, const ValueList& values, int32_t hole0,
                            int32_t hole1, PlaceholderMask placeholders) const {
    for (size_t i = 0; i < values.size(); ++i) record[hand_slot::kFirstCard + i] = values[i];
    // Folding from `values` rather than from the record's just-written slots keeps the loads
    // from waiting on those stores.
    uint32_t suitCounts = 0;  // one nibble per suit number 0..4; seven cards never overflow it
    uint64_t suitRanks = 0;   // four 16-bit lanes of rank bits, suits 1..4
    uint32_t present = 0, pairs = 0, trips = 0, quads = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const SlotInfo info = InfoOf((placeholders >> i & 1) ? 0 : values[i]);
        const uint32_t bit = info.rankBit;
        suitCounts += info.suitCountBit;
        suitRanks |= info.suitRankBit;
        quads |= trips & bit;
        trips |= pairs & bit;
        pairs |= present & bit;
        present |= bit;
    }

    // A nibble reaching 5 carries into its top bit after adding 3; suit 0 is not a suit.
    if (const uint32_t flushBits = (suitCounts + 0x33333u) & 0x88880u) {
        const int suit = (std::countr_zero(flushBits) - 3) / 4;
        const uint32_t count = (suitCounts >> (4 * suit)) & 0xF;
        const uint32_t mask = static_cast<uint32_t>(suitRanks >> (16 * (suit - 1))) & 0x1FFF;
        if (!EvaluateFlushFast(record, suit, count, mask, hole0, hole1)) {
            EvaluateHandStepByStep(record, hole0, hole1, placeholders);
        }
        return;
    }
    EvaluateGroups(record, present, pairs, trips, quads);
}

}  // namespace solvane
