#pragma once

#include <array>
#include <cstdint>

namespace solvane {

// Letter tables shared by the engine's value functions and the text interfaces.
// Only the engine's own lower-case letters have values; everything else is 0 (or '.').
namespace card_letters {

constexpr std::array<uint8_t, 256> MakeRankTable() {
    std::array<uint8_t, 256> table{};
    for (char c = '2'; c <= '9'; ++c)
        table[static_cast<uint8_t>(c)] = static_cast<uint8_t>(c - '0');
    table['t'] = 10;
    table['j'] = 11;
    table['q'] = 12;
    table['k'] = 13;
    table['a'] = 14;
    return table;
}

constexpr std::array<uint8_t, 256> MakeSuitTable() {
    std::array<uint8_t, 256> table{};
    table['h'] = 1;
    table['c'] = 2;
    table['d'] = 3;
    table['s'] = 4;
    return table;
}

inline constexpr std::array<uint8_t, 256> kRankOfLetter = MakeRankTable();
inline constexpr std::array<uint8_t, 256> kSuitOfLetter = MakeSuitTable();
inline constexpr char kRankLetters[] = "..23456789tjqka";  // index = rank number 0..14
inline constexpr char kSuitLetters[] = ".hcds";            // index = suit number 0..4

}  // namespace card_letters

// Rank number of a rank letter: "2".."9" give 2..9, t j q k a give 10..14, anything else 0.
constexpr int RankValueOf(char letter) {
    return card_letters::kRankOfLetter[static_cast<uint8_t>(letter)];
}
// Suit number of a suit letter: h c d s give 1..4, anything else 0.
constexpr int SuitValueOf(char letter) {
    return card_letters::kSuitOfLetter[static_cast<uint8_t>(letter)];
}
// Rank letter of a rank number 2..14; '.' for every other number.
constexpr char RankLetterOf(int value) {
    return (value >= 2 && value <= 14) ? card_letters::kRankLetters[value] : '.';
}

}  // namespace solvane
