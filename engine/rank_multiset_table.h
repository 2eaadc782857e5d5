#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solvane {

// The answer for every hand without a flush, looked up by the multiset of its ranks: one load
// instead of a chain of category tests that a random hand mispredicts.
//
// The multisets of at most seven ranks (repeats beyond four included) are numbered densely,
// 0..77519, so the answer table has no holes. The number is a sum of three table entries, one per
// group of ranks (2-5, 6-9, T-A), each looked up by a key that every card adds to on its own:
// a group key is the sum of one weight per card of the group, and the middle group's key also
// counts the low group's cards, since how many middle and high multisets remain depends on it.
class RankMultisetTable {
  public:
    static constexpr int kMaxCards = 7;

    // Per place in a group: the sums of at most seven of them are all different (a greedy
    // search: each is the smallest number above the previous one that keeps them so).
    static constexpr std::array<uint32_t, 5> kPlaceWeight = {1, 8, 57, 256, 1153};
    static constexpr int kLowRanks = 4;   // 2, 3, 4, 5
    static constexpr int kMidRanks = 4;   // 6, 7, 8, 9
    static constexpr int kHighRanks = 5;  // t, j, q, k, a

    static constexpr uint32_t kLowKeys = kMaxCards * kPlaceWeight[kLowRanks - 1] + 1;
    static constexpr uint32_t kMidKeysPerLowCount = kMaxCards * kPlaceWeight[kMidRanks - 1] + 1;
    static constexpr uint32_t kMidKeys = (kMaxCards + 1) * kMidKeysPerLowCount;
    static constexpr uint32_t kHighKeys = kMaxCards * kPlaceWeight[kHighRanks - 1] + 1;

    // A hand's fold is the sum of its ranked cards' folds: the low key in bits 0..10, the middle
    // key in bits 11..24, the high key in bits 32..44. Bits 48..63 are free for the caller.
    static constexpr int kMidShift = 11;
    static constexpr int kHighShift = 32;
    static constexpr uint32_t kLowKeyMask = (1u << kMidShift) - 1;
    static constexpr uint32_t kHighKeyMask = 0x1FFF;
    static_assert(kLowKeys <= kLowKeyMask + 1 && (kMidKeys << kMidShift) <= (1ull << kHighShift));
    static_assert(kHighKeys <= kHighKeyMask + 1 && kHighShift + 13 <= 48);

    // The fold of one card of rank 2..14.
    static constexpr uint64_t FoldOfRank(int rank) {
        if (rank < 2 + kLowRanks) {
            return kPlaceWeight[static_cast<std::size_t>(rank - 2)] +
                   (uint64_t{kMidKeysPerLowCount} << kMidShift);
        }
        if (rank < 2 + kLowRanks + kMidRanks) {
            return uint64_t{kPlaceWeight[static_cast<std::size_t>(rank - 2 - kLowRanks)]}
                   << kMidShift;
        }
        return uint64_t{kPlaceWeight[static_cast<std::size_t>(rank - 2 - kLowRanks - kMidRanks)]}
               << kHighShift;
    }

    RankMultisetTable();

    // Result slots 0..6 of the hand with this fold, four bits each, slot 0 lowest.
    uint32_t PackedSlots(uint64_t fold) const { return packed_[Index(fold)]; }

  private:
    // The hand's number among all multisets, 0..77519.
    uint32_t Index(uint64_t fold) const {
        const auto low = static_cast<uint32_t>(fold);
        const auto high = static_cast<uint32_t>(fold >> kHighShift);
        return lowBase_[low & kLowKeyMask] + midBase_[low >> kMidShift] +
               highIndex_[high & kHighKeyMask];
    }

    std::array<uint32_t, kLowKeys> lowBase_{};
    std::array<uint32_t, kMidKeys> midBase_{};
    std::array<uint16_t, kHighKeys> highIndex_{};
    std::vector<uint32_t> packed_;
};

// Built before main. No other static initializer evaluates hands.
extern const RankMultisetTable kRankMultisets;

}  // namespace solvane
