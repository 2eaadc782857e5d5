// The exact search against a plain test of every candidate, on many random pictures: the fast
// search filters 16 candidates of a row at once and must still give the same first match,
// including for the last columns of a row and for rows too narrow for a block of 16.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "tests/vision/pixel_fixture.h"
#include "vision/template_search.h"

namespace solvane {
namespace {

using testing_support::Paste;
using testing_support::ScopedTolerance;

bool PixelsAgree(const Bgr a, const Bgr b, int64_t tolerance) {
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.r - b.r) <= tolerance;
}

bool TemplateAgreesAt(const Image& image, const Image& templ, int32_t x, int32_t y,
                      int64_t tolerance) {
    for (int32_t j = 0; j < templ.Height(); ++j)
        for (int32_t i = 0; i < templ.Width(); ++i)
            if (!PixelsAgree(image.At(x + i, y + j), templ.At(i, j), tolerance)) return false;
    return true;
}

// Every candidate in search order, every pixel compared.
bool PlainExactSearch(const Image& image, const Image& templ, int64_t tolerance, Point& out) {
    if (image.Empty() || templ.Empty() || templ.Width() > image.Width() ||
        templ.Height() > image.Height())
        return false;
    for (int32_t y = 0; y + templ.Height() <= image.Height(); ++y)
        for (int32_t x = 0; x + templ.Width() <= image.Width(); ++x)
            if (TemplateAgreesAt(image, templ, x, y, tolerance)) {
                out = {x + templ.Width() / 2, y + templ.Height() / 2};
                return true;
            }
    return false;
}

class RandomPictures {
  public:
    explicit RandomPictures(uint32_t seed) : random_(seed) {}

    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    // Few base colours, including the channel extremes, with small jitter: candidates that pass
    // the first pixels and fail later are common, and so are differences near the tolerance.
    Image Picture(int32_t w, int32_t h) {
        const Bgr bases[] = {{90, 40, 20}, {255, 255, 255}, {0, 0, 0}, {100, 45, 250}};
        const int32_t colours = Between(1, 4);
        const int32_t jitter = Between(0, 1) == 0 ? 0 : Between(1, 40);
        Image image(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const Bgr base = bases[Between(0, colours - 1)];
                image.Set(
                    x, y,
                    {Jittered(base.b, jitter), Jittered(base.g, jitter), Jittered(base.r, jitter)});
            }
        return image;
    }

    Image Cut(const Image& image, int32_t left, int32_t top, int32_t w, int32_t h) {
        Image piece(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) piece.Set(x, y, image.At(left + x, top + y));
        return piece;
    }

    // Moves one channel of one pixel by `by`, so that the template just agrees or just fails
    // where it was cut from.
    void Nudge(Image& templ, int32_t by) {
        const int32_t x = Between(0, templ.Width() - 1), y = Between(0, templ.Height() - 1);
        Bgr p = templ.At(x, y);
        uint8_t& channel = Between(0, 2) == 0 ? p.b : Between(0, 1) == 0 ? p.g : p.r;
        channel = static_cast<uint8_t>(channel + by <= 255 ? channel + by : channel - by);
        templ.Set(x, y, p);
    }

    int32_t Tolerance() {
        const int32_t edges[] = {-1,
                                 0,
                                 1,
                                 254,
                                 255,
                                 256,
                                 std::numeric_limits<int32_t>::max(),
                                 -40,
                                 127,
                                 1000,
                                 std::numeric_limits<int32_t>::min()};
        return Between(0, 3) == 0 ? edges[Between(0, 10)] : Between(0, 60);
    }

  private:
    uint8_t Jittered(uint8_t base, int32_t jitter) {
        return static_cast<uint8_t>(std::clamp(base + Between(-jitter, jitter), 0, 255));
    }

    std::mt19937 random_;
};

void ExpectSameAsPlain(const Image& image, const Image& templ, int32_t tolerance) {
    SCOPED_TRACE("image " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                 ", template " + std::to_string(templ.Width()) + " x " +
                 std::to_string(templ.Height()) + ", tolerance " + std::to_string(tolerance));
    const ScopedTolerance scoped(tolerance);
    Point fast{-9, -9}, plain{-9, -9};
    const bool found = FindBitmapExact(image, templ, fast);
    ASSERT_EQ(found, PlainExactSearch(image, templ, tolerance, plain));
    EXPECT_EQ(fast, plain);  // also unchanged on a miss
}

TEST(FindBitmapExact, AgreesWithPlainSearchOnRandomPictures) {
    RandomPictures random(20240612);
    for (int round = 0; round < 2000; ++round) {
        // Half the images are narrower than a block of 16 candidates plus the template.
        const int32_t w = random.Between(1, random.Between(0, 1) == 0 ? 50 : 100);
        const int32_t h = random.Between(1, 20);
        const Image image = random.Picture(w, h);
        // Sometimes larger than the image, which must find nothing.
        const int32_t tw = random.Between(1, std::min(w + 2, 40));
        const int32_t th = random.Between(1, std::min(h + 1, 6));
        Image templ =
            tw <= w && th <= h && random.Between(0, 2) != 0
                ? random.Cut(image, random.Between(0, w - tw), random.Between(0, h - th), tw, th)
                : random.Picture(tw, th);
        const int32_t tolerance = random.Tolerance();
        if (random.Between(0, 2) == 0 && tolerance >= 0 && tolerance < 255)
            random.Nudge(templ, tolerance + random.Between(0, 1));
        ExpectSameAsPlain(image, templ, tolerance);
    }
}

// A copy placed so that its candidate is among a row's last ones, or in the last row, for every
// template width and for images from exactly as wide as the template to well beyond a block.
TEST(FindBitmapExact, AgreesWithPlainSearchOnCopiesAtTheLastColumnsAndRows) {
    RandomPictures random(31);
    for (int32_t tw = 1; tw <= 40; ++tw) {
        for (int32_t extra = 0; extra <= 40; extra += random.Between(1, 5)) {
            const int32_t w = tw + extra, h = random.Between(1, 8);
            const int32_t th = random.Between(1, h);
            Image image = random.Picture(w, h);
            const Image templ = random.Picture(tw, th);
            const int32_t left = std::max(w - tw - random.Between(0, 3), 0);
            const int32_t top = random.Between(0, 1) == 0 ? h - th : random.Between(0, h - th);
            Paste(image, templ, left, top);
            const int32_t tolerance = random.Between(0, 1) == 0 ? 0 : random.Between(0, 60);
            ExpectSameAsPlain(image, templ, tolerance);
            const ScopedTolerance scoped(tolerance);
            Point out;
            ASSERT_TRUE(FindBitmapExact(image, templ, out));
            const Point planted{left + tw / 2, top + th / 2};
            EXPECT_TRUE(out.y < planted.y || (out.y == planted.y && out.x <= planted.x));
        }
    }
}

// Several copies in one row, some within the same block of 16 candidates, and more below: the
// left-most copy of the top-most row wins.
TEST(FindBitmapExact, FirstOfSeveralCopiesWins) {
    RandomPictures random(8);
    for (int round = 0; round < 200; ++round) {
        const int32_t tw = random.Between(1, 12), th = random.Between(1, 4);
        const int32_t w = random.Between(tw + 16, 90), h = random.Between(th + 2, 12);
        Image image = random.Picture(w, h);
        const Image templ = random.Picture(tw, th);
        const int32_t top = random.Between(0, h - th - 1);
        int32_t first = w;
        for (int copy = 0; copy < 3; ++copy) {
            const int32_t left = random.Between(0, w - tw);
            Paste(image, templ, left, top);
            Paste(image, templ, random.Between(0, w - tw), random.Between(top + 1, h - th));
            first = std::min(first, left);
        }
        const int32_t tolerance = random.Between(0, 20);
        ExpectSameAsPlain(image, templ, tolerance);
        // Pasting below may have overwritten the row's copies; only an intact one must be found.
        if (!TemplateAgreesAt(image, templ, first, top, tolerance)) continue;
        const ScopedTolerance scoped(tolerance);
        Point out;
        ASSERT_TRUE(FindBitmapExact(image, templ, out));
        EXPECT_TRUE(out.y < top + th / 2 || (out.y == top + th / 2 && out.x <= first + tw / 2));
    }
}

}  // namespace
}  // namespace solvane
