#include "cli/card_tokens.h"

#include <string>

#include "engine/card_letters.h"

namespace solvane::cli {

std::optional<card> ParseCardToken(std::string_view token) {
    if (token.size() != 2) return std::nullopt;
    const char rank = token[0];
    const char suit = token[1];
    if (rank != '.' && RankValueOf(rank) == 0) return std::nullopt;
    if (suit != '.' && SuitValueOf(suit) == 0) return std::nullopt;
    return card(rank, suit);
}

std::string CardToken(const card& c) {
    return std::string{c.rank, c.suit};
}

bool IsTableStateText(std::string_view text) {
    for (char c : text) {
        if (c != 'X' && c != '.') return false;
    }
    return true;
}

}  // namespace solvane::cli
