// RecognizeGlyph on arbitrary pictures: any size, any pixels, any set id and paper colour.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vision/glyph_table.h"
#include "vision/text_recog.h"

namespace {

// Input: width (1 byte), set selector (1 byte), paper colour (3 bytes), then pixels row by row,
// three bytes each; missing pixels stay black.
constexpr size_t kHeader = 5;
constexpr int32_t kSets[] = {solvane::GLYPHSET_NUMBER,
                             solvane::GLYPHSET_RANK,
                             solvane::GLYPHSET_SUIT,
                             solvane::GLYPHSET_END,
                             0,
                             4};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace solvane;
    if (size < kHeader) return 0;
    const int32_t width = data[0] % 64 + 1;
    const int32_t set = kSets[data[1] % (sizeof kSets / sizeof kSets[0])];
    const ColorRef paper = MakeColorRef(data[2], data[3], data[4]);
    const size_t pixels = (size - kHeader) / 3;
    const int32_t height = static_cast<int32_t>(pixels / static_cast<size_t>(width)) + 1;
    if (height > 64) return 0;
    Image glyph(width, height);
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* p = data + kHeader + 3 * i;
        glyph.Set(static_cast<int32_t>(i % static_cast<size_t>(width)),
                  static_cast<int32_t>(i / static_cast<size_t>(width)), Bgr{p[0], p[1], p[2]});
    }
    TextRecog recog;
    recog.Init(platform::WindowHandle{1}, 0, 0, set);
    const char answer = recog.RecognizeGlyph(glyph, paper, (data[1] & 0x80) != 0);
    if (answer == 0) __builtin_trap();
    return 0;
}
