#pragma once

#include <cstdint>
#include <vector>

#include "tools/practice-table/noise.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// A valid scene drawn from a seed, the same on every platform. Over many seeds every element,
// arrangement, colouring, card, ink, anchor kind and the windows without a game appear. Noise,
// when present, stays small enough that every element can still be found.
Scene RandomScene(uint64_t seed);

// The 52 cards in an order drawn from the generator.
std::vector<CardFace> ShuffledDeck(PracticeRandom& random);

}  // namespace solvane::practice
