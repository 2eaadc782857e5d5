// The tolerant search against a plain count of every candidate, on many random pictures: the
// fast search reorders and batches the work, and must still give the same first match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/vision/pixel_fixture.h"
#include "vision/template_search.h"

namespace solvane {
namespace {

using testing_support::ScopedTolerance;

bool PixelsAgree(const Image& image, int32_t x, int32_t y, const Image& templ, int32_t i, int32_t j,
                 int64_t tolerance) {
    const Bgr a = image.At(x, y), b = templ.At(i, j);
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.r - b.r) <= tolerance;
}

// Every candidate in search order, every pixel counted.
bool PlainTolerantSearch(const Image& image, const Image& templ, int64_t tolerance, int32_t budget,
                         Point& out) {
    if (image.Empty() || templ.Empty() || templ.Width() > image.Width() ||
        templ.Height() > image.Height())
        return false;
    for (int32_t y = 0; y + templ.Height() <= image.Height(); ++y)
        for (int32_t x = 0; x + templ.Width() <= image.Width(); ++x) {
            int32_t mismatches = 0;
            for (int32_t j = 0; j < templ.Height(); ++j)
                for (int32_t i = 0; i < templ.Width(); ++i)
                    if (!PixelsAgree(image, x + i, y + j, templ, i, j, tolerance)) ++mismatches;
            if (mismatches <= std::max(budget, 0)) {
                out = {x + templ.Width() / 2, y + templ.Height() / 2};
                return true;
            }
        }
    return false;
}

class RandomPictures {
  public:
    explicit RandomPictures(uint32_t seed) : random_(seed) {}

    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random_);
    }

    // A few base colours with small jitter, so that differences near the tolerance are common.
    Image Picture(int32_t w, int32_t h) {
        const Bgr bases[] = {{90, 40, 20}, {255, 255, 255}, {110, 50, 25}, {0, 0, 0}};
        const int32_t jitter = Between(0, 40);
        Image image(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const Bgr base = bases[Between(0, Between(0, 3))];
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

    // Changes `count` distinct pixels of the template far beyond any tolerance below 128.
    void Spoil(Image& templ, int32_t count) {
        const int32_t n = templ.Width() * templ.Height();
        std::vector<int32_t> spots(static_cast<std::size_t>(n));
        for (int32_t k = 0; k < n; ++k) spots[static_cast<std::size_t>(k)] = k;
        std::shuffle(spots.begin(), spots.end(), random_);
        for (int32_t k = 0; k < count && k < n; ++k) {
            const int32_t spot = spots[static_cast<std::size_t>(k)];
            const Bgr p = templ.At(spot % templ.Width(), spot / templ.Width());
            templ.Set(spot % templ.Width(), spot / templ.Width(),
                      {static_cast<uint8_t>(p.b ^ 0x80), p.g, p.r});
        }
    }

  private:
    uint8_t Jittered(uint8_t base, int32_t jitter) {
        return static_cast<uint8_t>(std::clamp(base + Between(-jitter, jitter), 0, 255));
    }

    std::mt19937 random_;
};

void ExpectSameAsPlain(const Image& image, const Image& templ, int32_t tolerance, double percent) {
    SCOPED_TRACE("image " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                 ", template " + std::to_string(templ.Width()) + " x " +
                 std::to_string(templ.Height()) + ", tolerance " + std::to_string(tolerance) +
                 ", percent " + std::to_string(percent));
    const ScopedTolerance scoped(tolerance);
    const int32_t budget = MismatchBudget(percent, templ.Width(), templ.Height());
    Point fast{-9, -9}, plain{-9, -9};
    const bool found = FindBitmapTolerant(image, templ, fast, percent);
    ASSERT_EQ(found, PlainTolerantSearch(image, templ, tolerance, budget, plain));
    EXPECT_EQ(fast, plain);
}

TEST(FindBitmapTolerant, AgreesWithPlainCountOnRandomPictures) {
    RandomPictures random(20240611);
    const int32_t tolerances[] = {-1,  0,   1,    25,
                                  127, 255, 1000, std::numeric_limits<int32_t>::min()};
    for (int round = 0; round < 600; ++round) {
        const int32_t w = random.Between(1, 60), h = random.Between(1, 60);
        const Image image = random.Picture(w, h);
        // Sometimes larger than the image, which must find nothing.
        const int32_t tw = random.Between(1, std::min(w + 2, 30));
        const int32_t th = random.Between(1, std::min(h + 2, 30));
        Image templ =
            tw <= w && th <= h && random.Between(0, 1) == 0
                ? random.Cut(image, random.Between(0, w - tw), random.Between(0, h - th), tw, th)
                : random.Picture(tw, th);
        if (random.Between(0, 1) == 0) random.Spoil(templ, random.Between(0, tw * th / 4));
        const int32_t tolerance =
            random.Between(0, 3) == 0 ? tolerances[random.Between(0, 7)] : random.Between(0, 60);
        const double percents[] = {0, 100, -5, 150, random.Between(-20, 1200) / 10.0};
        ExpectSameAsPlain(image, templ, tolerance, percents[random.Between(0, 4)]);
    }
}

// A copy of the template with exactly the budget of spoiled pixels matches there (or earlier);
// with one more it does not, and the search must agree with the plain count either way.
TEST(FindBitmapTolerant, AgreesWithPlainCountAtTheBudgetsEdge) {
    RandomPictures random(77);
    for (int round = 0; round < 300; ++round) {
        const int32_t w = random.Between(8, 70), h = random.Between(8, 70);
        const Image image = random.Picture(w, h);
        const int32_t tw = random.Between(2, std::min(w, 30));
        const int32_t th = random.Between(2, std::min(h, 30));
        const int32_t left = random.Between(0, w - tw), top = random.Between(0, h - th);
        const double percent = random.Between(1, 400) / 10.0;
        const int32_t budget = MismatchBudget(percent, tw, th);
        const int32_t tolerance = random.Between(0, 60);
        for (const int32_t spoiled : {budget, budget + 1}) {
            Image templ = random.Cut(image, left, top, tw, th);
            random.Spoil(templ, spoiled);
            ExpectSameAsPlain(image, templ, tolerance, percent);
            if (spoiled == budget) {
                const ScopedTolerance scoped(tolerance);
                Point out;
                ASSERT_TRUE(FindBitmapTolerant(image, templ, out, percent));
                const Point planted{left + tw / 2, top + th / 2};
                EXPECT_TRUE(out.y < planted.y || (out.y == planted.y && out.x <= planted.x));
            }
        }
    }
}

// Large templates with budgets beyond 254 and a strip as tall as several bands of candidates.
TEST(FindBitmapTolerant, AgreesWithPlainCountForLargeBudgetsAndTallStrips) {
    RandomPictures random(5);
    for (int round = 0; round < 20; ++round) {
        const int32_t w = random.Between(40, 60), h = random.Between(60, 120);
        const Image image = random.Picture(w, h);
        const int32_t tw = random.Between(20, 40), th = random.Between(20, 40);
        Image templ =
            random.Cut(image, random.Between(0, w - tw), random.Between(0, h - th), tw, th);
        random.Spoil(templ, random.Between(0, tw * th / 3));
        ExpectSameAsPlain(image, templ, random.Between(0, 40), random.Between(5, 35));
    }
}

}  // namespace
}  // namespace solvane
