#include "tools/artgen/start_chime.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace solvane::artgen {

namespace {

constexpr int32_t kLength = kChimeSampleRate * 8 / 10;
constexpr int32_t kAttack = kChimeSampleRate * 6 / 1000;
constexpr int32_t kFadeOut = kChimeSampleRate * 60 / 1000;
constexpr int64_t kOne = int64_t{1} << 30;

// sin(2 pi phase / 2^32) in Q15, from a Taylor series of the quarter wave in Q30; its error is
// below a tenth of the last bit.
int32_t Sine(uint32_t phase) {
    const uint32_t quadrant = phase >> 30;
    int64_t u = phase & 0x3FFFFFFF;
    if (quadrant & 1) u = kOne - u;
    const int64_t u2 = (u * u) >> 30;
    int64_t acc = 172272;
    acc = -5026995 + ((acc * u2) >> 30);
    acc = 85569306 + ((acc * u2) >> 30);
    acc = -693598668 + ((acc * u2) >> 30);
    acc = 1686629713 + ((acc * u2) >> 30);
    const int64_t value = (acc * u) >> 30;
    const auto q15 = static_cast<int32_t>((value * 32767 + (kOne >> 1)) >> 30);
    return quadrant >= 2 ? -q15 : q15;
}

// Phase step per sample for a frequency given in millihertz.
uint32_t PhaseStep(int64_t milliHertz) {
    return static_cast<uint32_t>((milliHertz << 32) / (int64_t{kChimeSampleRate} * 1000));
}

struct Partial {
    int32_t multiple;    // of the note's frequency
    int32_t level;       // Q15 peak
    int32_t decayTicks;  // samples for the level to fall to 1/e
};

// A bell-like tone: the fundamental rings longest, the overtones give the strike.
constexpr std::array<Partial, 3> kPartials = {{
    {1, 9000, kChimeSampleRate / 4},
    {2, 2600, kChimeSampleRate / 8},
    {3, 700, kChimeSampleRate / 20},
}};

struct Note {
    int64_t milliHertz;
    int32_t start;
};

// G5 and D6.
constexpr std::array<Note, 2> kNotes = {{
    {783991, 0},
    {1174659, kChimeSampleRate * 11 / 100},
}};

void AddNote(const Note& note, std::vector<int32_t>& mix) {
    for (const Partial& partial : kPartials) {
        const uint32_t step = PhaseStep(note.milliHertz * partial.multiple);
        uint32_t phase = 0;
        int64_t decay = kOne;
        for (int32_t n = 0; note.start + n < kLength; ++n) {
            const int64_t attack = n < kAttack ? kOne * n / kAttack : kOne;
            const int64_t envelope = (attack * decay) >> 30;
            const int64_t level = (envelope * partial.level) >> 30;
            mix[static_cast<std::size_t>(note.start + n)] +=
                static_cast<int32_t>((level * Sine(phase)) >> 15);
            phase += step;
            decay -= decay / partial.decayTicks;
        }
    }
}

}  // namespace

std::vector<int16_t> SynthesizeStartChime() {
    std::vector<int32_t> mix(kLength, 0);
    for (const Note& note : kNotes) AddNote(note, mix);
    std::vector<int16_t> samples(kLength);
    for (int32_t n = 0; n < kLength; ++n) {
        int32_t s = mix[static_cast<std::size_t>(n)];
        const int32_t left = kLength - 1 - n;
        if (left < kFadeOut) s = static_cast<int32_t>(int64_t{s} * left / kFadeOut);
        samples[static_cast<std::size_t>(n)] = static_cast<int16_t>(std::clamp(s, -32768, 32767));
    }
    return samples;
}

}  // namespace solvane::artgen
