// Arbitrary sizes, pictures, rectangles and tolerances into the searches. Every search must stay
// inside its images, and the template searches must agree with a plain reference search.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vision/capture.h"
#include "vision/color_search.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace {

using solvane::Image;
using solvane::Point;

// Reads the input front to back; past the end everything reads as 0.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int32_t Int32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(Byte()) << (8 * k);
        return static_cast<int32_t>(v);
    }
    // Mostly small, sometimes any 32-bit value: edges and extremes both get visited.
    int32_t Coordinate() {
        const uint8_t kind = Byte();
        if (kind < 16) return Int32();
        return static_cast<int32_t>(Byte()) - 64;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// Pixels from a four-colour palette, so that matches actually happen.
Image Picture(ByteReader& in, int32_t w, int32_t h) {
    const uint8_t palette[4][3] = {{0, 0, 0}, {255, 255, 255}, {40, 110, 30}, {45, 100, 35}};
    Image image(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; x += 4) {
            uint8_t bits = in.Byte();
            for (int32_t k = x; k < x + 4 && k < w; ++k, bits >>= 2) {
                std::memcpy(image.Row(y) + 3 * k, palette[bits & 3], 3);
            }
        }
    }
    return image;
}

bool Agree(const Image& a, int32_t ax, int32_t ay, const Image& b, int32_t bx, int32_t by,
           int32_t tolerance) {
    for (int c = 0; c < 3; ++c) {
        const int d = a.Row(ay)[3 * ax + c] - b.Row(by)[3 * bx + c];
        if ((d < 0 ? -d : d) > tolerance) return false;
    }
    return true;
}

// The search exactly as the contract reads: every candidate in order, mismatches counted.
bool ReferenceSearch(const Image& image, const Image& templ, int32_t tolerance, int32_t budget,
                     Point& out) {
    if (image.Empty() || templ.Empty()) return false;
    if (templ.Width() > image.Width() || templ.Height() > image.Height()) return false;
    for (int32_t y = 0; y + templ.Height() <= image.Height(); ++y) {
        for (int32_t x = 0; x + templ.Width() <= image.Width(); ++x) {
            // No disagreeing pixel at all matches whatever the budget.
            const int32_t allowed = budget < 0 ? 0 : budget;
            int32_t mismatches = 0;
            for (int32_t j = 0; j < templ.Height() && mismatches <= allowed; ++j)
                for (int32_t i = 0; i < templ.Width(); ++i)
                    if (!Agree(image, x + i, y + j, templ, i, j, tolerance)) ++mismatches;
            if (mismatches <= allowed) {
                out = {x + templ.Width() / 2, y + templ.Height() / 2};
                return true;
            }
        }
    }
    return false;
}

void CheckTemplateSearches(const Image& image, const Image& templ, double percent) {
    Point fast{-9, -9}, slow{-9, -9};
    const bool exact = solvane::FindBitmapExact(image, templ, fast);
    if (exact != ReferenceSearch(image, templ, solvane::MatchTolerance, 0, slow) || fast != slow)
        std::abort();
    fast = slow = {-9, -9};
    const int32_t budget = solvane::MismatchBudget(percent, templ.Width(), templ.Height());
    const bool tolerant = solvane::FindBitmapTolerant(image, templ, fast, percent);
    if (tolerant != ReferenceSearch(image, templ, solvane::MatchTolerance, budget, slow) ||
        fast != slow)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const int32_t imageW = in.Byte() % 33, imageH = in.Byte() % 33;
    const int32_t templW = in.Byte() % 10, templH = in.Byte() % 10;
    const uint8_t toleranceByte = in.Byte();
    solvane::MatchTolerance = toleranceByte >= 250 ? in.Int32() : toleranceByte % 40 - 2;
    const double percent = static_cast<int8_t>(in.Byte()) * 0.75;
    const int32_t left = in.Coordinate(), top = in.Coordinate();
    const int32_t right = in.Coordinate(), bottom = in.Coordinate();
    const uint8_t flags = in.Byte();
    const uint32_t colour = static_cast<uint32_t>(in.Int32());
    const int32_t countTolerance = static_cast<int8_t>(in.Byte());

    const Image image = Picture(in, imageW, imageH);
    // Half the time the template is cut from the image, so there is something to find.
    Image templ = Picture(in, templW, templH);
    if ((flags & 8) && !image.Empty()) {
        solvane::CropBitmap(image, left & 31, top & 31, (left & 31) + templW - 1,
                            (top & 31) + templH - 1, templ);
    }
    CheckTemplateSearches(image, templ, percent);

    Point pixel{-5, -5};
    const bool found = solvane::FindColorPixel(image, colour, pixel, left, top, right, bottom,
                                               flags & 3, (flags >> 2) & 1, flags & 16);
    if (found && !image.Contains(pixel.x, pixel.y)) std::abort();

    if (solvane::CountColorPixels(image, colour, countTolerance) > image.Width() * image.Height())
        std::abort();
    Image separated;
    solvane::SeparateColor(image, colour, ~colour & 0xFFFFFF, separated, countTolerance);
    if (separated.Width() != image.Width() || separated.Height() != image.Height()) std::abort();

    // Crops of any rectangle, except genuinely large ones that would only cost time.
    const int64_t cropW = int64_t{right} - left + 1, cropH = int64_t{bottom} - top + 1;
    if (!Image::SizeAllowed(cropW, cropH) || cropW * cropH <= (1 << 16)) {
        Image crop;
        const bool cropped = solvane::CropBitmap(image, left, top, right, bottom, crop);
        if (cropped != Image::SizeAllowed(cropW, cropH)) std::abort();
    }
    solvane::MatchTolerance = 0;
    return 0;
}
