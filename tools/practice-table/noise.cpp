#include "tools/practice-table/noise.h"

#include <algorithm>

namespace solvane::practice {

uint64_t PracticeRandom::Next() {
    // splitmix64: a fixed, portable sequence.
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t PracticeRandom::Below(int32_t bound) {
    if (bound <= 0) return 0;
    return static_cast<int32_t>(Next() % static_cast<uint64_t>(bound));
}

void AddNoise(Image& image, int32_t amount, uint32_t seed) {
    if (amount <= 0 || image.Empty()) return;
    PracticeRandom random(seed);
    const int32_t span = 2 * std::min(amount, 255) + 1;
    for (int32_t y = 0; y < image.Height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int32_t i = 0; i < image.Width() * 3; ++i) {
            const int32_t value = row[i] + random.Below(span) - std::min(amount, 255);
            row[i] = static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }
}

}  // namespace solvane::practice
