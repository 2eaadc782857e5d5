#pragma once

#include <optional>
#include <string_view>

#include "engine/card.h"

namespace solvane::cli {

// A card token is two characters, rank then suit, in the engine's own letters, '.' for a letter
// not read: "ah", "t.", "..". Anything else is refused.
std::optional<card> ParseCardToken(std::string_view token);

// The inverse: "ah", "..".
std::string CardToken(const card& c);

// True when every character is 'X' or '.'.
bool IsTableStateText(std::string_view text);

}  // namespace solvane::cli
