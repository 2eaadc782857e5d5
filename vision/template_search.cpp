#include "vision/template_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vision/pixel_tolerance.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

using detail::ChannelTolerance;

// A template pixel compared before the full template: a candidate that fails it cannot match.
struct Probe {
    int32_t x = 0;
    int32_t y = 0;
};

// The pixel that differs most from the top-left one. On flat screen areas the top-left pixel of
// a template often agrees everywhere; this one rejects those candidates at once.
Probe MostDistinctPixel(const Image& templ) {
    const uint8_t* const corner = templ.Row(0);
    const auto distance = [](uint8_t a, uint8_t b) { return a > b ? a - b : b - a; };
    Probe best;
    int32_t bestDistance = 0;
    for (int32_t y = 0; y < templ.Height(); ++y) {
        const uint8_t* p = templ.Row(y);
        for (int32_t x = 0; x < templ.Width(); ++x, p += 3) {
            const int32_t d =
                std::max(std::max(distance(p[0], corner[0]), distance(p[1], corner[1])),
                         distance(p[2], corner[2]));
            if (d > bestDistance) {
                bestDistance = d;
                best = {x, y};
            }
        }
    }
    return best;
}

bool Searchable(const Image& image, const Image& templ) {
    return !image.Empty() && !templ.Empty() && templ.Width() <= image.Width() &&
           templ.Height() <= image.Height();
}

Point CentreAt(int32_t x, int32_t y, const Image& templ) {
    return {x + templ.Width() / 2, y + templ.Height() / 2};
}

bool AllRowsAgree(const Image& image, const Image& templ, int32_t x, int32_t y,
                  const ChannelTolerance& tolerance) {
    const std::size_t rowBytes = static_cast<std::size_t>(templ.Width()) * 3;
    for (int32_t j = 0; j < templ.Height(); ++j) {
        if (!tolerance.RowAgrees(image.Row(y + j) + 3 * x, templ.Row(j), rowBytes)) return false;
    }
    return true;
}

// The order in which the tolerant search compares template rows. The count over the whole
// template does not depend on it, but a candidate is rejected sooner when the rows least like
// the template's commonest colour come first: on flat screen areas those are the ones that
// disagree.
std::vector<int32_t> RowsMostDistinctFirst(const Image& templ, const ChannelTolerance& tolerance) {
    std::map<uint32_t, int32_t> colourCounts;
    for (int32_t y = 0; y < templ.Height(); ++y)
        for (int32_t x = 0; x < templ.Width(); ++x) ++colourCounts[ColorRefOf(templ.At(x, y))];
    const auto commonest =
        std::max_element(colourCounts.begin(), colourCounts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    Image background(templ.Width(), 1);
    for (int32_t x = 0; x < templ.Width(); ++x) background.Set(x, 0, BgrOf(commonest->first));

    std::vector<std::pair<int32_t, int32_t>> distinctness;  // (-unlike pixels, row)
    for (int32_t y = 0; y < templ.Height(); ++y) {
        const int32_t unlike =
            tolerance.RowMismatches(templ.Row(y), background.Row(0), templ.Width());
        distinctness.emplace_back(-unlike, y);
    }
    std::stable_sort(distinctness.begin(), distinctness.end());
    std::vector<int32_t> order;
    for (const auto& entry : distinctness) order.push_back(entry.second);
    return order;
}

bool WithinBudget(const Image& image, const Image& templ, int32_t x, int32_t y,
                  const std::vector<int32_t>& rows, const ChannelTolerance& tolerance,
                  int32_t budget) {
    int32_t mismatches = 0;
    for (const int32_t j : rows) {
        mismatches +=
            tolerance.RowMismatches(image.Row(y + j) + 3 * x, templ.Row(j), templ.Width());
        if (mismatches > budget) return false;
    }
    return true;
}

// The exact search. Every candidate is first tested on the template's top-left pixel, then on
// its most distinct one, and only the few that pass both are compared in full. The order of
// these tests does not change which candidate is the first match.
class ExactCandidates {
  public:
    ExactCandidates(const Image& image, const Image& templ, const ChannelTolerance& tolerance)
        : image_(image),
          templ_(templ),
          tolerance_(tolerance),
          lastX_(image.Width() - templ.Width()),
          lastY_(image.Height() - templ.Height()),
          corner_(templ.Row(0)) {}

    // Candidate after candidate, in search order.
    bool FindOneByOne(Point& out) {
        for (int32_t y = 0; y <= lastY_; ++y)
            if (FindInRowOneByOne(y, out)) return true;
        return false;
    }

#if defined(__SSE2__)
    // The same search with the pixel tests done for 16 candidates of a row at once; tolerance
    // 0 to 255. A row narrower than 16 candidates goes one by one.
    bool FindBySixteens(int32_t tolerance, Point& out) {
        constexpr int32_t kBlock = detail::SixteenPixelTest::kPixels;
        if (lastX_ + 1 < kBlock) return FindOneByOne(out);
        const detail::SixteenPixelTest cornerTest(corner_, tolerance);
        // Every block lies within the candidates, so its loads stay inside the image rows: the
        // last candidate's pixels end at the row's end.
        const int32_t lastBlock = lastX_ - kBlock + 1;
        for (int32_t y = 0; y <= lastY_; ++y) {
            const uint8_t* const cornerRow = image_.Row(y);
            int32_t left = 0;
            for (; left <= lastBlock; left += kBlock) {
                const uint64_t passing = cornerTest.Agreeing(cornerRow + 3 * left);
                if (passing != 0 && FirstInBlock(y, left, passing, tolerance, out)) return true;
            }
            // The row's last candidates: the block ending at the last one, without those tried.
            if (left <= lastX_) {
                const uint64_t untried = ~uint64_t{0} << (3 * (left - lastBlock));
                const uint64_t passing = cornerTest.Agreeing(cornerRow + 3 * lastBlock) & untried;
                if (passing != 0 && FirstInBlock(y, lastBlock, passing, tolerance, out))
                    return true;
            }
        }
        return false;
    }
#endif

  private:
    // Found when a candidate first needs it: a search whose candidates all fail on the top-left
    // pixel never does.
    const Probe& Distinct() {
        if (!probe_) probe_ = MostDistinctPixel(templ_);
        return *probe_;
    }
    const uint8_t* DistinctPixel() {
        return templ_.Row(Distinct().y) + 3 * Distinct().x;
    }

    bool FindInRowOneByOne(int32_t y, Point& out) {
        const uint8_t* const cornerRow = image_.Row(y);
        for (int32_t x = 0; x <= lastX_; ++x) {
            if (!tolerance_.PixelAgrees(cornerRow + 3 * x, corner_)) continue;
            const Probe& probe = Distinct();
            if (!tolerance_.PixelAgrees(image_.Row(y + probe.y) + 3 * (x + probe.x),
                                        DistinctPixel()))
                continue;
            if (AllRowsAgree(image_, templ_, x, y, tolerance_)) {
                out = CentreAt(x, y, templ_);
                return true;
            }
        }
        return false;
    }

#if defined(__SSE2__)
    // The first match among the candidates of a block whose top-left pixels agree (bit 3k for
    // the candidate at left + k); they are tested on the distinct pixel, then in full.
    bool FirstInBlock(int32_t y, int32_t left, uint64_t passing, int32_t tolerance, Point& out) {
        if (!distinctTest_) distinctTest_.emplace(DistinctPixel(), tolerance);
        const Probe& probe = Distinct();
        passing &= distinctTest_->Agreeing(image_.Row(y + probe.y) + 3 * (left + probe.x));
        for (; passing != 0; passing &= passing - 1) {
            const int32_t x = left + std::countr_zero(passing) / 3;
            if (AllRowsAgree(image_, templ_, x, y, tolerance_)) {
                out = CentreAt(x, y, templ_);
                return true;
            }
        }
        return false;
    }

    std::optional<detail::SixteenPixelTest> distinctTest_;
#endif

    const Image& image_;
    const Image& templ_;
    const ChannelTolerance& tolerance_;
    int32_t lastX_;
    int32_t lastY_;
    const uint8_t* corner_;
    std::optional<Probe> probe_;
};

#if defined(__SSE2__)
// The SSE2 tolerant search works across candidates rather than across template pixels: each
// template pixel is compared with 16 vertically adjacent candidates at once, and a block of
// candidates is given up as soon as every one of its 16 mismatch counters exceeds the budget.
// The counters are bytes that saturate at 255, so this serves budgets up to 254.
constexpr int32_t kLanes = 16;
constexpr int32_t kLargestLaneBudget = 254;

// Byte planes of the image stored column by column, so that the pixels (x, y) .. (x, y + 15)
// are 16 consecutive bytes. Columns are padded so that a block's loads never leave a plane; the
// padding only feeds lanes that are never answered. The plane size is a multiple of 16.
class ColumnLayout {
  public:
    explicit ColumnLayout(const Image& image)
        : columnLength_(static_cast<std::size_t>(image.Height()) + kLanes),
          planeSize_((columnLength_ * static_cast<std::size_t>(image.Width()) + kLanes - 1) /
                     kLanes * kLanes) {}

    std::size_t PlaneSize() const { return planeSize_; }
    std::size_t IndexOf(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(x) * columnLength_ + static_cast<std::size_t>(y);
    }

  private:
    std::size_t columnLength_;
    std::size_t planeSize_;
};

// The buffers of the SSE2 search, kept from one search to the next: allocating and touching
// fresh pages for every search would cost more than the search itself.
struct LaneScratch {
    std::vector<uint8_t> planes;
    std::vector<uint8_t> maps;

    // Lets go of buffers a search of a large image left behind.
    void Trim() {
        constexpr std::size_t kKeptBytes = std::size_t{1} << 22;
        if (planes.capacity() + maps.capacity() > kKeptBytes) {
            planes = {};
            maps = {};
        }
    }
};

// The image as blue, green and red planes in the column layout, held in a scratch buffer. Bytes
// outside the image keep whatever the buffer held; they only feed lanes that are never answered.
class ColumnPlanes {
  public:
    ColumnPlanes(const Image& image, const ColumnLayout& layout, std::vector<uint8_t>& storage)
        : planeSize_(layout.PlaneSize()) {
        storage.resize(3 * planeSize_);
        bytes_ = storage.data();
        uint8_t* const blue = storage.data();
        uint8_t* const green = blue + planeSize_;
        uint8_t* const red = green + planeSize_;
        for (int32_t y = 0; y < image.Height(); ++y) {
            const uint8_t* p = image.Row(y);
            std::size_t at = layout.IndexOf(0, y);
            const std::size_t step = layout.IndexOf(1, 0);
            for (int32_t x = 0; x < image.Width(); ++x, p += 3, at += step) {
                blue[at] = p[0];
                green[at] = p[1];
                red[at] = p[2];
            }
        }
    }

    std::size_t PlaneSize() const { return planeSize_; }
    const uint8_t* Blue() const { return bytes_; }

  private:
    std::size_t planeSize_;
    const uint8_t* bytes_;
};

// One template colour as a test on 16 image bytes per channel: a byte agrees when byte - low,
// wrapping, is at most span, which is low <= byte <= low + span without a signed compare.
// The constants are kept as bytes and loaded unaligned: these tests live in vectors, and the
// 32-bit Windows heap aligns to 8 bytes, not the 16 an __m128i member would need.
struct ColourTest {
    uint8_t low[3][16];
    uint8_t span[3][16];

    ColourTest(const uint8_t* bgr, int32_t tolerance) {
        for (int c = 0; c < 3; ++c) {
            const int32_t lowest = std::max(bgr[c] - tolerance, 0);
            const int32_t highest = std::min(bgr[c] + tolerance, 255);
            std::memset(low[c], lowest, sizeof(low[c]));
            std::memset(span[c], highest - lowest, sizeof(span[c]));
        }
    }

    // 1 in each lane whose pixel at p (blue; green and red a plane further each) disagrees.
    __m128i Mismatches(const uint8_t* p, std::size_t planeSize) const {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + planeSize));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * planeSize));
        const __m128i outside =
            _mm_or_si128(_mm_or_si128(Outside(b, 0), Outside(g, 1)), Outside(r, 2));
        return _mm_min_epu8(outside, _mm_set1_epi8(1));
    }

  private:
    __m128i Outside(__m128i bytes, int c) const {
        const __m128i lowest = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low[c]));
        const __m128i range = _mm_loadu_si128(reinterpret_cast<const __m128i*>(span[c]));
        return _mm_subs_epu8(_mm_sub_epi8(bytes, lowest), range);
    }
};

// A template pixel tested against the planes.
struct LaneTest {
    ColourTest colour;
    std::size_t offset;  // of the pixel from the candidate's top-left corner, in the layout
};

// A template pixel whose colour's mismatches were worked out for the whole image beforehand:
// the test is one load. `at` is the colour's map plus the pixel's offset.
struct MapTest {
    const uint8_t* at;
};

// For each template pixel, how many of a few image pixels spread over the image disagree with
// it: a cheap guess at how often it disagrees where the template is not.
constexpr int32_t kSampleGrid = 4;

std::vector<int32_t> SampledMismatches(const Image& image, const Image& templ,
                                       const ChannelTolerance& tolerance) {
    // Screen areas repeat colours: each distinct sample colour is compared once, with its weight.
    struct Sample {
        const uint8_t* pixel;
        int32_t weight;
    };
    std::vector<Sample> samples;
    for (int32_t gy = 0; gy < kSampleGrid; ++gy)
        for (int32_t gx = 0; gx < kSampleGrid; ++gx) {
            const uint8_t* const pixel =
                image.Row((2 * gy + 1) * image.Height() / (2 * kSampleGrid)) +
                3 * ((2 * gx + 1) * image.Width() / (2 * kSampleGrid));
            const auto same = std::find_if(samples.begin(), samples.end(), [&](const Sample& s) {
                return std::memcmp(s.pixel, pixel, 3) == 0;
            });
            if (same != samples.end())
                ++same->weight;
            else
                samples.push_back({pixel, 1});
        }
    std::vector<int32_t> counts;
    counts.reserve(static_cast<std::size_t>(templ.Width()) * templ.Height());
    for (int32_t j = 0; j < templ.Height(); ++j)
        for (int32_t i = 0; i < templ.Width(); ++i) {
            int32_t count = 0;
            for (const Sample& sample : samples)
                if (!tolerance.PixelAgrees(sample.pixel, templ.Row(j) + 3 * i))
                    count += sample.weight;
            counts.push_back(count);
        }
    return counts;
}

uint32_t ColourKey(const uint8_t* bgr) {
    return uint32_t{bgr[0]} | uint32_t{bgr[1]} << 8 | uint32_t{bgr[2]} << 16;
}

// The template prepared for counting: its pixels, those most likely to disagree first, so that a
// block without the template is over the budget after few tests. The total count, and so the
// answer, does not depend on the order. Colours that recur among the first tests get a mismatch
// map, which costs about a test per image pixel once and makes each of their tests one load.
class CountingPlan {
  public:
    CountingPlan(const Image& image, const Image& templ, int32_t tolerance, int32_t budget,
                 const ColumnLayout& layout, const ColumnPlanes& planes,
                 std::vector<uint8_t>& mapStorage) {
        const std::vector<int32_t> order = TellingFirst(image, templ, tolerance);
        const std::vector<uint32_t> mapped = ColoursWorthAMap(templ, order, budget);
        mapStorage.resize(mapped.size() * planes.PlaneSize());
        for (std::size_t m = 0; m < mapped.size(); ++m)
            FillMismatchMap(mapped[m], tolerance, planes,
                            mapStorage.data() + m * planes.PlaneSize());
        for (const int32_t k : order) {
            const int32_t i = k % templ.Width(), j = k / templ.Width();
            const uint8_t* const pixel = templ.Row(j) + 3 * i;
            const std::size_t offset = layout.IndexOf(i, j);
            const auto map = std::find(mapped.begin(), mapped.end(), ColourKey(pixel));
            if (map != mapped.end())
                mapTests_.push_back(
                    {mapStorage.data() +
                     static_cast<std::size_t>(map - mapped.begin()) * planes.PlaneSize() + offset});
            else
                laneTests_.push_back({ColourTest(pixel, tolerance), offset});
        }
    }

    const std::vector<MapTest>& MapTests() const { return mapTests_; }
    const std::vector<LaneTest>& LaneTests() const { return laneTests_; }

  private:
    static std::vector<int32_t> TellingFirst(const Image& image, const Image& templ,
                                             int32_t tolerance) {
        const std::vector<int32_t> mismatches =
            SampledMismatches(image, templ, ChannelTolerance(tolerance));
        // A counting sort, most mismatches first, stable.
        constexpr int32_t kMost = kSampleGrid * kSampleGrid;
        std::vector<int32_t> starts(kMost + 2, 0);
        for (const int32_t m : mismatches) ++starts[static_cast<std::size_t>(kMost - m + 1)];
        for (std::size_t m = 1; m < starts.size(); ++m) starts[m] += starts[m - 1];
        std::vector<int32_t> order(mismatches.size());
        for (std::size_t k = 0; k < mismatches.size(); ++k)
            order[static_cast<std::size_t>(
                starts[static_cast<std::size_t>(kMost - mismatches[k])]++)] =
                static_cast<int32_t>(k);
        return order;
    }

    // Colours that occur at least twice among the tests nearly every block reaches.
    static std::vector<uint32_t> ColoursWorthAMap(const Image& templ,
                                                  const std::vector<int32_t>& order,
                                                  int32_t budget) {
        constexpr std::size_t kMostMaps = 8;
        const std::size_t front =
            std::min(order.size(), static_cast<std::size_t>(budget) + kLanes + 1);
        std::map<uint32_t, int32_t> counts;
        for (std::size_t n = 0; n < front; ++n) {
            const int32_t k = order[n];
            ++counts[ColourKey(templ.Row(k / templ.Width()) + 3 * (k % templ.Width()))];
        }
        std::vector<std::pair<int32_t, uint32_t>> byCount;  // (-count, colour)
        for (const auto& [colour, count] : counts)
            if (count >= 2) byCount.emplace_back(-count, colour);
        std::sort(byCount.begin(), byCount.end());
        std::vector<uint32_t> colours;
        for (std::size_t n = 0; n < byCount.size() && n < kMostMaps; ++n)
            colours.push_back(byCount[n].second);
        return colours;
    }

    // 1 where the image disagrees with the colour, else 0, in the planes' layout.
    static void FillMismatchMap(uint32_t colour, int32_t tolerance, const ColumnPlanes& planes,
                                uint8_t* map) {
        const uint8_t bgr[3] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                                static_cast<uint8_t>(colour >> 16)};
        const ColourTest test(bgr, tolerance);
        for (std::size_t at = 0; at < planes.PlaneSize(); at += kLanes)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(map + at),
                             test.Mismatches(planes.Blue() + at, planes.PlaneSize()));
    }

    std::vector<MapTest> mapTests_;
    std::vector<LaneTest> laneTests_;
};

// Lanes whose counter is at most the budget, one bit per lane.
uint32_t LanesWithin(__m128i counters, __m128i budget) {
    const __m128i over = _mm_subs_epu8(counters, budget);
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())));
}

// Counts the mismatches of the 16 candidates whose top-left pixels are at `at` in the layout,
// starting from `counters` (255 marks a lane not to answer). The answer is the lanes within the
// budget after every test, or 0 as soon as no lane can be.
uint32_t BlockLanesWithinBudget(const ColumnPlanes& planes, std::size_t at,
                                const CountingPlan& plan, __m128i counters, int32_t budget) {
    const __m128i limit = _mm_set1_epi8(static_cast<char>(budget));
    // No lane can exceed the budget before budget + 1 tests; after that, check every few.
    constexpr int32_t kCheckEvery = 4;
    int32_t untilCheck = budget + 1;
    const auto checkpoint = [&]() {
        if (--untilCheck > 0) return false;
        untilCheck = kCheckEvery;
        return LanesWithin(counters, limit) == 0;
    };
    const auto mapCount = [at](const MapTest& test) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(test.at + at));
    };
    const std::vector<MapTest>& maps = plan.MapTests();
    std::size_t k = 0;
    // Four at a time until the first check is near: one branch instead of four.
    for (; k + kCheckEvery <= maps.size() && untilCheck > kCheckEvery; k += kCheckEvery) {
        counters = _mm_adds_epu8(counters, mapCount(maps[k]));
        counters = _mm_adds_epu8(counters, mapCount(maps[k + 1]));
        counters = _mm_adds_epu8(counters, mapCount(maps[k + 2]));
        counters = _mm_adds_epu8(counters, mapCount(maps[k + 3]));
        untilCheck -= kCheckEvery;
    }
    for (; k < maps.size(); ++k) {
        counters = _mm_adds_epu8(counters, mapCount(maps[k]));
        if (checkpoint()) return 0;
    }
    const uint8_t* const blue = planes.Blue() + at;
    for (const LaneTest& test : plan.LaneTests()) {
        counters =
            _mm_adds_epu8(counters, test.colour.Mismatches(blue + test.offset, planes.PlaneSize()));
        if (checkpoint()) return 0;
    }
    return LanesWithin(counters, limit);
}

// Counters for a block: 0 for the first `open` lanes, 255 (already over any budget) for the rest.
__m128i CountersOpenFor(int32_t open) {
    alignas(16) static constexpr uint8_t kPattern[2 * kLanes] = {
        0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPattern + kLanes - open));
}

bool FindInBands(const Image& image, const Image& templ, int32_t budget, const ColumnLayout& layout,
                 const ColumnPlanes& planes, const CountingPlan& plan, Point& out);

// The tolerant search for a tolerance of 0 to 255 and a budget of 1 to 254. Candidates go in
// bands of 16 rows; within a band every column is counted, and the top-most, then left-most,
// match of the band is the first in the search order.
bool FindTolerantByLanes(const Image& image, const Image& templ, int32_t tolerance, int32_t budget,
                         Point& out) {
    thread_local LaneScratch scratch;
    const ColumnLayout layout(image);
    const ColumnPlanes planes(image, layout, scratch.planes);
    const CountingPlan plan(image, templ, tolerance, budget, layout, planes, scratch.maps);
    const bool found = FindInBands(image, templ, budget, layout, planes, plan, out);
    scratch.Trim();
    return found;
}

bool FindInBands(const Image& image, const Image& templ, int32_t budget, const ColumnLayout& layout,
                 const ColumnPlanes& planes, const CountingPlan& plan, Point& out) {
    const int32_t lastX = image.Width() - templ.Width();
    const int32_t lastY = image.Height() - templ.Height();
    for (int32_t top = 0; top <= lastY; top += kLanes) {
        // Lanes from bestLane on can no longer win: a match further right in the same row or in
        // a lower row comes later in the search order.
        int32_t bestLane = std::min(kLanes, lastY - top + 1);
        int32_t bestX = -1;
        for (int32_t x = 0; x <= lastX && bestLane > 0; ++x) {
            const uint32_t lanes = BlockLanesWithinBudget(planes, layout.IndexOf(x, top), plan,
                                                          CountersOpenFor(bestLane), budget);
            if (lanes != 0) {
                bestLane = std::countr_zero(lanes);
                bestX = x;
            }
        }
        if (bestX >= 0) {
            out = CentreAt(bestX, top + bestLane, templ);
            return true;
        }
    }
    return false;
}
#endif

}  // namespace

int32_t MismatchBudget(double percent, int32_t width, int32_t height) {
    const double exact =
        percent / 100.0 * (static_cast<double>(width) * static_cast<double>(height));
    if (std::isnan(exact)) return 0;
    // Saturate before narrowing: converting an out-of-range value is undefined.
    constexpr double kLimit = 2147483520.0;  // the largest float below 2^31
    const double clamped = std::clamp(exact, -kLimit, kLimit);
    return static_cast<int32_t>(static_cast<float>(clamped));
}

bool FindBitmapExact(const Image& image, const Image& templ, Point& out) {
    if (!Searchable(image, templ)) return false;
    const ChannelTolerance tolerance(MatchTolerance);
    if (tolerance.Negative()) return false;
    ExactCandidates candidates(image, templ, tolerance);
#if defined(__SSE2__)
    if (MatchTolerance <= 255) return candidates.FindBySixteens(MatchTolerance, out);
#endif
    return candidates.FindOneByOne(out);
}

bool FindBitmapTolerant(const Image& image, const Image& templ, Point& out, double percent) {
    if (!Searchable(image, templ)) return false;
    // A candidate without a single disagreeing pixel matches whatever the budget.
    const int32_t budget = std::max(MismatchBudget(percent, templ.Width(), templ.Height()), 0);
    if (budget == 0) return FindBitmapExact(image, templ, out);
#if defined(__SSE2__)
    if (MatchTolerance >= 0 && budget <= kLargestLaneBudget)
        return FindTolerantByLanes(image, templ, std::min(MatchTolerance, 255), budget, out);
#endif
    const ChannelTolerance tolerance(MatchTolerance);
    const std::vector<int32_t> rows = RowsMostDistinctFirst(templ, tolerance);
    const int32_t lastX = image.Width() - templ.Width();
    const int32_t lastY = image.Height() - templ.Height();
    for (int32_t y = 0; y <= lastY; ++y) {
        for (int32_t x = 0; x <= lastX; ++x) {
            if (WithinBudget(image, templ, x, y, rows, tolerance, budget)) {
                out = CentreAt(x, y, templ);
                return true;
            }
        }
    }
    return false;
}

}  // namespace solvane
