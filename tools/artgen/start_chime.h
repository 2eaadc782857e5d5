#pragma once

#include <cstdint>
#include <vector>

namespace solvane::artgen {

inline constexpr uint32_t kChimeSampleRate = 22050;

// The start-up chime: two soft bell notes a fifth apart, 0.8 s, starting and ending at silence.
// Integer arithmetic only, so every compiler and processor makes the same samples.
std::vector<int16_t> SynthesizeStartChime();

}  // namespace solvane::artgen
