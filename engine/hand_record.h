#pragma once

#include <array>
#include <cstdint>

namespace solvane {

// The evaluator's work area: slots 0..6 the result, slots 7..13 the seven values to evaluate.
using HandRecord = std::array<int32_t, 14>;

// Which of the seven values stand in for unread places: bit i for the value in slot 7 + i. Only
// the code that built the values knows this. A placeholder's number can equal the value of a card
// read without its suit (a deuce is 2), so the number alone never tells them apart.
using PlaceholderMask = uint32_t;

enum HandCategory : int32_t {
    HighCard = 0,
    OnePair = 1,
    TwoPair = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
};

namespace hand_slot {
inline constexpr int kCategory = 0;
inline constexpr int kMainRank = 1;
inline constexpr int kSecond = 2;
inline constexpr int kFirstKicker = 3;
inline constexpr int kFirstCard = 7;
inline constexpr int kCardCount = 7;
}  // namespace hand_slot

// A record with an empty result and the given seven values in slots 7..13.
inline HandRecord MakeHandRecord(const std::array<int32_t, 7>& values) {
    HandRecord record{};
    for (int i = 0; i < hand_slot::kCardCount; ++i) record[hand_slot::kFirstCard + i] = values[i];
    return record;
}

}  // namespace solvane
