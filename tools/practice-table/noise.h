#pragma once

#include <cstdint>

#include "base/image.h"

namespace solvane::practice {

// Adds to every colour byte a value drawn uniformly from -amount .. amount (clamped to 0..255),
// the same for the same seed on every platform. An amount of 0 or less changes nothing.
void AddNoise(Image& image, int32_t amount, uint32_t seed);

// A small seeded generator whose sequence is the same on every platform and compiler.
class PracticeRandom {
  public:
    explicit PracticeRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A value in 0 .. bound - 1; 0 when bound is 0 or less.
    int32_t Below(int32_t bound);
    // True with probability percent / 100.
    bool Chance(int32_t percent) { return Below(100) < percent; }

  private:
    uint64_t state_;
};

}  // namespace solvane::practice
