#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/hand_value_decoding.h"

namespace solvane {

namespace {

void WriteResult(HandRecord& record, int32_t category, int32_t main, int32_t second,
                 std::initializer_list<int32_t> kickers) {
    std::fill(record.begin(), record.begin() + 7, 0);
    record[0] = category;
    record[1] = main;
    record[2] = second;
    int slot = 3;
    for (int32_t k : kickers) record[slot++] = k;
}

// Top rank of the highest run of five consecutive ranks in `present` (index = rank), 5 for the
// wheel, 0 for none.
int HighestRunTop(const bool (&present)[15]) {
    for (int top = 14; top >= 6; --top) {
        bool run = true;
        for (int r = top - 4; r <= top; ++r) run = run && present[r];
        if (run) return top;
    }
    return (present[14] && present[2] && present[3] && present[4] && present[5]) ? 5 : 0;
}

bool EvaluateFlush(HandRecord& record, int32_t hole0, int32_t hole1) {
    for (int suit = 1; suit <= 4; ++suit) {
        std::vector<int32_t> cards;  // ascending, since the record is sorted
        for (int i = 7; i < 14; ++i) {
            if (SuitOfValue(record[i]) == suit) cards.push_back(record[i]);
        }
        if (cards.size() < 5) continue;

        bool present[15] = {};
        for (int32_t v : cards) present[RankOfValue(v)] = true;
        present[0] = false;
        const int top = HighestRunTop(present);
        if (top == 5) {
            WriteResult(record, StraightFlush, 0, suit * 100 + 5, {0, 0});
        } else if (top != 0) {
            WriteResult(record, StraightFlush, 0, suit * 100 + top, {});
            WriteHoleFlushFields(record.data(), suit, suit * 100 + top - 4, suit * 100 + top, hole0,
                                 hole1);
        } else {
            const int32_t highest = cards.back();
            const int32_t lowest = cards[cards.size() - 5];
            WriteResult(record, Flush, 0, highest, {});
            WriteHoleFlushFields(record.data(), suit, lowest, highest, hole0, hole1);
        }
        return true;
    }
    return false;
}

struct Group {
    int rank;
    int size;
};

// Highest rank not among `used`, walking groups from the top; 0 when none is left.
int NextOther(const std::vector<Group>& groups, std::initializer_list<int> used, int skip = 0) {
    for (const Group& g : groups) {
        if (std::find(used.begin(), used.end(), g.rank) != used.end()) continue;
        if (skip-- == 0) return g.rank;
    }
    return 0;
}

void EvaluateRankGroups(HandRecord& record) {
    // Step 3: reduce to rank numbers; rank-less cards take no part.
    int32_t ranks[14] = {};
    for (int i = 7; i < 14; ++i) ranks[i] = RankOfValue(record[i]);
    Engine::SortValues(ranks, 14);

    // Step 4: straights, highest top first.
    bool present[15] = {};
    for (int i = 7; i < 14; ++i) present[ranks[i]] = true;
    present[0] = false;
    if (const int top = HighestRunTop(present)) {
        WriteResult(record, Straight, 0, top, {});
        return;
    }

    // Step 5: groups of equal ranks, from the highest rank down.
    std::vector<Group> groups;
    for (int i = 13; i >= 7 && ranks[i] != 0; --i) {
        if (!groups.empty() && groups.back().rank == ranks[i]) {
            ++groups.back().size;
        } else {
            groups.push_back({ranks[i], 1});
        }
    }
    const auto firstWithSize = [&](int size, int exclude) {
        for (const Group& g : groups) {
            if (g.size >= size && g.rank != exclude) return g.rank;
        }
        return 0;
    };

    if (const int quads = firstWithSize(4, 0)) {
        WriteResult(record, FourOfAKind, quads, NextOther(groups, {quads}), {});
    } else if (const int trips = firstWithSize(3, 0)) {
        if (const int pair = firstWithSize(2, trips)) {
            WriteResult(record, FullHouse, trips, pair, {});
        } else {
            WriteResult(record, ThreeOfAKind, trips, NextOther(groups, {trips}),
                        {NextOther(groups, {trips}, 1)});
        }
    } else if (const int high = firstWithSize(2, 0)) {
        if (const int low = firstWithSize(2, high)) {
            WriteResult(record, TwoPair, high, low, {NextOther(groups, {high, low})});
        } else {
            WriteResult(record, OnePair, high, NextOther(groups, {high}),
                        {NextOther(groups, {high}, 1), NextOther(groups, {high}, 2)});
        }
    } else {
        WriteResult(record, HighCard, 0, NextOther(groups, {}),
                    {NextOther(groups, {}, 1), NextOther(groups, {}, 2), NextOther(groups, {}, 3),
                     NextOther(groups, {}, 4)});
    }
}

}  // namespace

void EvaluateHandStepByStep(HandRecord& record, int32_t hole0, int32_t hole1,
                            PlaceholderMask placeholders) {
    // A placeholder becomes 0: no suit, no rank, whatever number it had.
    for (int i = 0; i < hand_slot::kCardCount; ++i) {
        if (placeholders >> i & 1) record[hand_slot::kFirstCard + i] = 0;
    }
    // Step 1: the seven leading zeros sort below every card value, so 7..13 hold the cards.
    for (int i = 0; i < 7; ++i) record[i] = 0;
    Engine::SortValues(record.data(), 14);
    if (EvaluateFlush(record, hole0, hole1)) return;
    EvaluateRankGroups(record);
}

}  // namespace solvane
