#include "engine/rank_multiset_table.h"

#include <bit>

#include "engine/hand_record.h"
#include "engine/rank_masks.h"

namespace solvane {

namespace {

// The five highest ranks of a 13-bit mask, highest first; missing ones are 0.
class RanksHighestFirst {
  public:
    explicit RanksHighestFirst(uint32_t mask) {
        for (int32_t& rank : ranks_) {
            if (mask == 0) break;
            rank = 1 + std::bit_width(mask);
            mask &= ~RankBit(rank);
        }
    }
    int32_t operator[](int n) const { return ranks_[static_cast<size_t>(n)]; }

  private:
    std::array<int32_t, 5> ranks_{};
};

uint32_t Pack(int32_t category, int32_t main, int32_t second, int32_t k3 = 0, int32_t k4 = 0,
              int32_t k5 = 0, int32_t k6 = 0) {
    const int32_t slots[] = {category, main, second, k3, k4, k5, k6};
    uint32_t packed = 0;
    for (int i = 0; i < 7; ++i) packed |= static_cast<uint32_t>(slots[i]) << (4 * i);
    return packed;
}

uint32_t BitOf(int32_t rank) {
    return rank ? RankBit(rank) : 0u;
}

// The answer for ranks seen at least once, twice, three and four times; no flush.
uint32_t PackedGroupResult(uint32_t present, uint32_t pairs, uint32_t trips, uint32_t quads) {
    if (const int32_t top = StraightTopOfRanks(present)) return Pack(Straight, 0, top);
    if (quads) {
        const int32_t q = RanksHighestFirst(quads)[0];
        return Pack(FourOfAKind, q, RanksHighestFirst(present & ~BitOf(q))[0]);
    }
    if (trips) {
        const int32_t t = RanksHighestFirst(trips)[0];
        if (const uint32_t otherPairs = pairs & ~BitOf(t)) {
            return Pack(FullHouse, t, RanksHighestFirst(otherPairs)[0]);
        }
        const RanksHighestFirst k(present & ~BitOf(t));
        return Pack(ThreeOfAKind, t, k[0], k[1]);
    }
    if (pairs) {
        const RanksHighestFirst p(pairs);
        if (p[1]) {
            return Pack(TwoPair, p[0], p[1],
                        RanksHighestFirst(present & ~BitOf(p[0]) & ~BitOf(p[1]))[0]);
        }
        const RanksHighestFirst k(present & ~BitOf(p[0]));
        return Pack(OnePair, p[0], k[0], k[1], k[2]);
    }
    const RanksHighestFirst k(present);
    return Pack(HighCard, 0, k[0], k[1], k[2], k[3], k[4]);
}

// One multiset of ranks within a group.
struct GroupMultiset {
    uint32_t key = 0;
    int size = 0;
    std::array<uint32_t, 5> atLeast{};  // [n]: the ranks held at least n times, n = 1..4
};

void AppendOfSize(int firstRank, int places, int place, int left, GroupMultiset& m,
                  std::vector<GroupMultiset>& out) {
    if (place == places) {
        if (left == 0) out.push_back(m);
        return;
    }
    const GroupMultiset before = m;
    for (int n = 0; n <= left; ++n) {
        m = before;
        m.key +=
            static_cast<uint32_t>(n) * RankMultisetTable::kPlaceWeight[static_cast<size_t>(place)];
        for (int k = 1; k <= 4 && k <= n; ++k)
            m.atLeast[static_cast<size_t>(k)] |= RankBit(firstRank + place);
        AppendOfSize(firstRank, places, place + 1, left - n, m, out);
    }
    m = before;
}

// The group's multisets of at most seven cards, smallest first, so that those of size m or less
// are a prefix of the list.
std::vector<GroupMultiset> MultisetsBySize(int firstRank, int places) {
    std::vector<GroupMultiset> out;
    for (int size = 0; size <= RankMultisetTable::kMaxCards; ++size) {
        GroupMultiset m;
        m.size = size;
        AppendOfSize(firstRank, places, 0, size, m, out);
    }
    return out;
}

// How many of the multisets have at most m cards, for m = 0..7.
std::array<uint32_t, 8> PrefixCounts(const std::vector<GroupMultiset>& multisets) {
    std::array<uint32_t, 8> counts{};
    for (const GroupMultiset& m : multisets) {
        for (int most = m.size; most <= RankMultisetTable::kMaxCards; ++most)
            ++counts[static_cast<size_t>(most)];
    }
    return counts;
}

constexpr bool PlaceWeightSumsAreDistinct() {
    std::array<bool, RankMultisetTable::kHighKeys> seen{};
    std::array<int, 5> counts{};
    // Every count vector over five places with at most seven cards, in odometer order.
    while (true) {
        int size = 0;
        uint32_t key = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            size += counts[i];
            key += static_cast<uint32_t>(counts[i]) * RankMultisetTable::kPlaceWeight[i];
        }
        if (size <= RankMultisetTable::kMaxCards) {
            if (seen[key]) return false;
            seen[key] = true;
        }
        size_t i = 0;
        while (i < counts.size() && counts[i] == RankMultisetTable::kMaxCards) counts[i++] = 0;
        if (i == counts.size()) return true;
        ++counts[i];
    }
}
static_assert(PlaceWeightSumsAreDistinct());

}  // namespace

RankMultisetTable::RankMultisetTable() {
    const std::vector<GroupMultiset> lows = MultisetsBySize(2, kLowRanks);
    const std::vector<GroupMultiset> mids = MultisetsBySize(2 + kLowRanks, kMidRanks);
    const std::vector<GroupMultiset> highs = MultisetsBySize(2 + kLowRanks + kMidRanks, kHighRanks);
    const std::array<uint32_t, 8> highsUpTo = PrefixCounts(highs);

    // Hands are numbered by low multiset, then middle, then high: a low multiset of a cards owns
    // a block as long as the number of (middle, high) pairs of at most 7 - a cards.
    const auto pairsUpTo = [&](int most) {
        uint32_t pairs = 0;
        for (const GroupMultiset& mid : mids) {
            if (mid.size <= most) pairs += highsUpTo[static_cast<size_t>(most - mid.size)];
        }
        return pairs;
    };
    uint32_t next = 0;
    for (const GroupMultiset& low : lows) {
        lowBase_[low.key] = next;
        next += pairsUpTo(kMaxCards - low.size);
    }
    for (int lowCards = 0; lowCards <= kMaxCards; ++lowCards) {
        uint32_t within = 0;
        for (const GroupMultiset& mid : mids) {
            if (lowCards + mid.size > kMaxCards) break;
            midBase_[static_cast<size_t>(lowCards) * kMidKeysPerLowCount + mid.key] = within;
            within += highsUpTo[static_cast<size_t>(kMaxCards - lowCards - mid.size)];
        }
    }
    for (size_t i = 0; i < highs.size(); ++i) highIndex_[highs[i].key] = static_cast<uint16_t>(i);

    // The same order again gives every hand its answer at its number.
    packed_.reserve(next);
    for (const GroupMultiset& low : lows) {
        for (const GroupMultiset& mid : mids) {
            if (low.size + mid.size > kMaxCards) break;
            for (const GroupMultiset& high : highs) {
                if (low.size + mid.size + high.size > kMaxCards) break;
                const auto held = [&](size_t n) {
                    return low.atLeast[n] | mid.atLeast[n] | high.atLeast[n];
                };
                packed_.push_back(PackedGroupResult(held(1), held(2), held(3), held(4)));
            }
        }
    }
}

const RankMultisetTable kRankMultisets;

}  // namespace solvane
