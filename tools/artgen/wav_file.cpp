#include "tools/artgen/wav_file.h"

#include "tools/artgen/byte_writer.h"

namespace solvane::artgen {

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, uint32_t sampleRate) {
    constexpr uint32_t kBytesPerSample = 2;
    constexpr uint32_t kFormatChunkSize = 16;
    const auto dataBytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    ByteWriter w(out);
    w.Tag("RIFF");
    w.U32(4 + (8 + kFormatChunkSize) + (8 + dataBytes));
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(kFormatChunkSize);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(sampleRate);
    w.U32(sampleRate * kBytesPerSample);
    w.U16(kBytesPerSample);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (const int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace solvane::artgen
