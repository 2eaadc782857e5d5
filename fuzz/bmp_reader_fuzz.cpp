// Arbitrary bytes into the BMP decoder: it must refuse or decode, never read out of bounds or
// allocate beyond the picture limits, and whatever it decodes must survive a write and re-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const solvane::BmpReadResult read = solvane::DecodeBmp(std::span<const uint8_t>(data, size));
    if (!read.Ok()) {
        if (!read.image.Empty()) std::abort();
        return 0;
    }
    if (read.image.Empty() || read.image.Stride() % 4 != 0) std::abort();
    const solvane::BmpReadResult again = solvane::DecodeBmp(solvane::EncodeBmp(read.image));
    if (!again.Ok() || !(again.image == read.image)) std::abort();
    return 0;
}
