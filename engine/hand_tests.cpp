#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace solvane {

namespace {
constexpr int kFirstBoard = 2;
constexpr int kLastBoard = 6;
}  // namespace

bool Engine::IsPreFlop() const {
    for (int i = kFirstBoard; i <= kLastBoard; ++i) {
        if (!CardAt(i).IsEmpty()) return false;
    }
    return true;
}

bool Engine::IsFlop() const {
    return CardAt(5).IsEmpty() && CardAt(6).IsEmpty() &&
           (!CardAt(2).IsEmpty() || !CardAt(3).IsEmpty() || !CardAt(4).IsEmpty());
}

bool Engine::IsTurn() const {
    return CardAt(6).IsEmpty() && !CardAt(5).IsEmpty();
}

bool Engine::IsRiver() const {
    return !CardAt(6).IsEmpty();
}

int Engine::PocketPairRank() const {
    return CardAt(0).rank == CardAt(1).rank ? RankValue(CardAt(0).rank) : 0;
}

int Engine::BoardRankCount(char rankLetter) const {
    if (rankLetter == '.') return 0;
    int count = 0;
    for (int i = kFirstBoard; i <= kLastBoard; ++i) count += CardAt(i).rank == rankLetter;
    return count;
}

int Engine::BoardSuitCount(char suitLetter) const {
    if (suitLetter == '.') return 0;
    int count = 0;
    for (int i = kFirstBoard; i <= kLastBoard; ++i) count += CardAt(i).suit == suitLetter;
    return count;
}

bool Engine::BoardHasRank(char rankLetter) const {
    return BoardRankCount(rankLetter) > 0;
}

char Engine::HighestBoardRank() const {
    char highest = CardAt(kFirstBoard).rank;
    for (int i = kFirstBoard + 1; i <= kLastBoard; ++i) {
        if (RankValue(CardAt(i).rank) > RankValue(highest)) highest = CardAt(i).rank;
    }
    return highest;
}

char Engine::NthBoardRank(int n) const {
    // Only read board ranks take part: placeholders of unread places are not ranks, even when
    // several of them would number 2 or more.
    std::array<int, 5> ranks{};
    for (int i = kFirstBoard; i <= kLastBoard; ++i)
        ranks[static_cast<size_t>(i - kFirstBoard)] = RankValue(CardAt(i).rank);
    std::sort(ranks.begin(), ranks.end());
    int seen = 0;
    int previous = -1;
    for (auto it = ranks.rbegin(); it != ranks.rend() && *it != 0; ++it) {
        if (*it == previous) continue;
        previous = *it;
        if (++seen == n) return RankLetter(previous);
    }
    return '.';
}

bool Engine::HoleRankIs(int rank) const {
    return RankValue(CardAt(0).rank) == rank || RankValue(CardAt(1).rank) == rank;
}

bool Engine::HasTopPair() const {
    const char top = HighestBoardRank();
    return CardAt(0).rank == top || CardAt(1).rank == top;
}

bool Engine::HasPairWithHole() const {
    for (int hole = 0; hole <= 1; ++hole) {
        if (BoardHasRank(CardAt(hole).rank)) return true;
    }
    return PocketPairRank() != 0;
}

bool Engine::HasSecondPair() const {
    return HasPairWithHole() && HoleRankIs(RankValue(NthBoardRank(2)));
}

bool Engine::HasThirdPair() const {
    return HasPairWithHole() && HoleRankIs(RankValue(NthBoardRank(3)));
}

bool Engine::HasOverpair() const {
    return PocketPairRank() > RankValue(HighestBoardRank());
}

bool Engine::HasMiddlePocketPair() const {
    const int pp = PocketPairRank();
    const int top = RankValue(HighestBoardRank());
    const int second = RankValue(NthBoardRank(2));
    return pp < top && top >= 2 && pp > second && second >= 2;
}

bool Engine::HasTwoPairWithBothHole() const {
    HandRecord record;
    EvaluateRanks(record);
    return record[0] == TwoPair && HoleRankIs(record[1]) && HoleRankIs(record[2]);
}

bool Engine::HasSet() const {
    HandRecord record;
    EvaluateRanks(record);
    return record[0] == ThreeOfAKind && record[1] == RankValue(CardAt(0).rank) &&
           record[1] == RankValue(CardAt(1).rank);
}

bool Engine::HasTripsWithOneHole() const {
    if (CardAt(0).rank == CardAt(1).rank) return false;
    HandRecord record;
    EvaluateRanks(record);
    return record[0] == ThreeOfAKind && HoleRankIs(record[1]);
}

bool Engine::BoardHasTrips() const {
    for (int i = kFirstBoard; i <= kLastBoard; ++i) {
        if (BoardRankCount(CardAt(i).rank) > 2) return true;
    }
    return false;
}

bool Engine::BoardIsPaired() const {
    for (int i = kFirstBoard; i <= kLastBoard; ++i) {
        if (BoardRankCount(CardAt(i).rank) > 1) return true;
    }
    return false;
}

bool Engine::HasFlush() const {
    const char suit0 = CardAt(0).suit;
    const char suit1 = CardAt(1).suit;
    if (suit0 == suit1) return BoardSuitCount(suit0) >= 3;
    if (BoardSuitCount(suit0) >= 4 || BoardSuitCount(suit1) >= 4) return true;
    return BoardSuitCount(CardAt(kFirstBoard).suit) == 5;
}

bool Engine::HasFlushOrDraw() const {
    if (HasFlush()) return true;
    const char suit0 = CardAt(0).suit;
    const char suit1 = CardAt(1).suit;
    if (suit0 == suit1) return BoardSuitCount(suit0) == 2;
    return BoardSuitCount(suit0) == 3 || BoardSuitCount(suit1) == 3;
}

bool Engine::HasQuadsWithHole() const {
    HandRecord record;
    EvaluateSuited(record);
    if (record[0] != FourOfAKind) return false;
    const auto seen = [&](char letter) {
        return CardAt(0).rank == letter || CardAt(1).rank == letter || BoardHasRank(letter);
    };
    return HoleRankIs(record[1]) || (record[1] == 14 && seen('k')) || seen('a');
}

bool Engine::HasStraightFlush() const {
    HandRecord record;
    EvaluateSuited(record);
    return record[0] == StraightFlush;
}

}  // namespace solvane
