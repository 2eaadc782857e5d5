#pragma once

#include <cstdint>
#include <vector>

namespace solvane {

// One playing card as table reading saw it. Letters are lower case; '.' means "not read".
// x and y are where the card was read, in game-window coordinates; the engine never reads them.
class card {
  public:
    card() = default;
    card(char rankLetter, char suitLetter, int32_t atX = -1, int32_t atY = -1)
        : suit(suitLetter), rank(rankLetter), x(atX), y(atY) {}
    card(const card&) = default;
    card& operator=(const card&) = default;
    virtual ~card() = default;

    // Empty only when neither letter was read: a card with one letter still counts as dealt.
    bool IsEmpty() const { return rank == '.' && suit == '.'; }

    char suit = '.';
    char rank = '.';
    int32_t x = -1;
    int32_t y = -1;
};

// Compares what was read, never where.
inline bool SameLetters(const card& a, const card& b) {
    return a.rank == b.rank && a.suit == b.suit;
}

using CardList = std::vector<card>;

}  // namespace solvane
