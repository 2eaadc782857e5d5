// ReadText on arbitrary images and rectangles: the picture comes from the fuzzer's bytes, the
// rectangle, colours, tolerance, gap and trim flag too, and may reach far outside the picture.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "vision/glyph_table.h"
#include "vision/text_recog.h"
#include "vision/vision_state.h"

namespace {

struct Header {
    uint8_t width;
    uint8_t set;
    uint8_t flags;
    uint8_t ink;  // palette index of the ink colour
    int8_t tolerance;
    int8_t gap;
    int16_t rect[4];
};

// A few colours, so that ink and paper pixels are common in arbitrary data.
constexpr solvane::ColorRef kPalette[] = {0xFFFFFF, 0x1414C8, 0x000000, 0x2020D0, 0x808080};
constexpr int32_t kSets[] = {solvane::GLYPHSET_NUMBER, solvane::GLYPHSET_RANK,
                             solvane::GLYPHSET_SUIT, 77};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace solvane;
    Header h;
    if (size < sizeof h) return 0;
    std::memcpy(&h, data, sizeof h);
    data += sizeof h;
    size -= sizeof h;
    const int32_t width = h.width % 96 + 1;
    const int32_t height = static_cast<int32_t>(size / static_cast<size_t>(width)) + 1;
    if (height > 96) return 0;
    Image picture(width, height);
    for (size_t i = 0; i < size; ++i) {
        picture.Set(static_cast<int32_t>(i % static_cast<size_t>(width)),
                    static_cast<int32_t>(i / static_cast<size_t>(width)),
                    BgrOf(kPalette[data[i] % (sizeof kPalette / sizeof kPalette[0])]));
    }
    SnapshotBitmap = std::move(picture);
    TextRecog recog;
    recog.Init(platform::WindowHandle{1}, 0, 0, kSets[h.set % 4]);
    const ColorRef ink = kPalette[h.ink % (sizeof kPalette / sizeof kPalette[0])];
    // Mostly rectangles around the picture; now and then one far beyond any picture (its sides
    // are then multiples of 65536, too large to capture, or a single row or column).
    const int32_t scale = (h.flags & 4) != 0 ? 65536 : 1;
    int32_t rect[4];
    for (int i = 0; i < 4; ++i) rect[i] = h.rect[i] % 200 * scale;
    const std::string text = recog.ReadText(rect[0], rect[1], rect[2], rect[3], ink, kPalette[0],
                                            false, h.tolerance, h.gap, (h.flags & 1) != 0);
    if (text.size() > static_cast<size_t>(width)) __builtin_trap();  // one glyph needs 2 columns
    SnapshotBitmap = Image();
    return 0;
}
