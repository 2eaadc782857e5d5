#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace solvane::artgen {

// The bytes of a RIFF WAVE file: 16-bit PCM, one channel, at sampleRate samples per second.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, uint32_t sampleRate);

}  // namespace solvane::artgen
