// The tolerant search's lane kernel: each template pixel is compared with 16 vertically adjacent
// candidates at once in image planes stored column by column, and a block of candidates is
// given up as soon as every one of its 16 mismatch counters exceeds the budget.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "vision/pixel_tolerance.h"
#include "vision/search_candidates.h"
#include "vision/search_kernels.h"

namespace solvane::detail {

namespace {

constexpr int32_t kLanes = 16;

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

// The mismatch counters of a block's 16 candidates as bytes that saturate at 255: one add per
// test. A lane opened closed starts at 255, over any budget they serve.
class ByteCounters {
  public:
    static constexpr int32_t kLargestBudget = 254;

    ByteCounters(int32_t open, int32_t budget)
        : counters_(OpenFor(open)), limit_(_mm_set1_epi8(static_cast<char>(budget))) {}

    void Add(__m128i ones) { counters_ = _mm_adds_epu8(counters_, ones); }
    // Lanes whose counter is at most the budget, one bit per lane.
    uint32_t LanesWithin() const {
        const __m128i over = _mm_subs_epu8(counters_, limit_);
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())));
    }

  private:
    // 0 for the first `open` lanes, 255 for the rest.
    static __m128i OpenFor(int32_t open) {
        alignas(16) static constexpr uint8_t kPattern[2 * kLanes] = {
            0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPattern + kLanes - open));
    }

    __m128i counters_;
    __m128i limit_;
};

// For the budgets of large templates (a home icon at 200 % has 2,116 pixels): bytes count up to
// 255 tests, which cannot overflow them, and are then added into 16-bit totals that saturate at
// 65,535. A closed lane starts at 65,535.
class WordCounters {
  public:
    static constexpr int32_t kLargestBudget = 65534;

    WordCounters(int32_t open, int32_t budget)
        : low_(OpenFor(open)),
          high_(OpenFor(open - kLanes / 2)),
          limit_(_mm_set1_epi16(static_cast<int16_t>(static_cast<uint16_t>(budget)))) {}

    void Add(__m128i ones) {
        bytes_ = _mm_add_epi8(bytes_, ones);
        if (++pending_ == 255) Fold();
    }
    uint32_t LanesWithin() {
        Fold();
        const __m128i zero = _mm_setzero_si128();
        const __m128i lowWithin = _mm_cmpeq_epi16(_mm_subs_epu16(low_, limit_), zero);
        const __m128i highWithin = _mm_cmpeq_epi16(_mm_subs_epu16(high_, limit_), zero);
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lowWithin, highWithin)));
    }

  private:
    // Eight 16-bit lanes: 0 for the first `open`, 65,535 for the rest.
    static __m128i OpenFor(int32_t open) {
        alignas(16) static constexpr uint16_t kPattern[2 * kLanes / 2] = {
            0, 0, 0, 0, 0, 0, 0, 0, 65535, 65535, 65535, 65535, 65535, 65535, 65535, 65535};
        const int32_t lanes = std::clamp(open, 0, kLanes / 2);
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPattern + kLanes / 2 - lanes));
    }
    void Fold() {
        const __m128i zero = _mm_setzero_si128();
        low_ = _mm_adds_epu16(low_, _mm_unpacklo_epi8(bytes_, zero));
        high_ = _mm_adds_epu16(high_, _mm_unpackhi_epi8(bytes_, zero));
        bytes_ = zero;
        pending_ = 0;
    }

    __m128i low_;
    __m128i high_;
    __m128i limit_;
    __m128i bytes_ = _mm_setzero_si128();
    int32_t pending_ = 0;
};

static_assert(WordCounters::kLargestBudget == kLargestLaneBudget,
              "the search hands the lane kernel budgets the word counters hold");

// Counts the mismatches of the 16 candidates whose top-left pixels are at `at` in the layout
// into `counters`. The answer is the lanes within the budget after every test, or 0 as soon as
// no lane can be.
template <typename Counters>
uint32_t BlockLanesWithinBudget(const ColumnPlanes& planes, std::size_t at,
                                const CountingPlan& plan, Counters counters, int32_t budget) {
    // No lane can exceed the budget before budget + 1 tests; after that, check every few.
    constexpr int32_t kCheckEvery = 4;
    int32_t untilCheck = budget + 1;
    const auto checkpoint = [&]() {
        if (--untilCheck > 0) return false;
        untilCheck = kCheckEvery;
        return counters.LanesWithin() == 0;
    };
    const auto mapCount = [at](const MapTest& test) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(test.at + at));
    };
    const std::vector<MapTest>& maps = plan.MapTests();
    std::size_t k = 0;
    // Four at a time until the first check is near: one branch instead of four.
    for (; k + kCheckEvery <= maps.size() && untilCheck > kCheckEvery; k += kCheckEvery) {
        counters.Add(mapCount(maps[k]));
        counters.Add(mapCount(maps[k + 1]));
        counters.Add(mapCount(maps[k + 2]));
        counters.Add(mapCount(maps[k + 3]));
        untilCheck -= kCheckEvery;
    }
    for (; k < maps.size(); ++k) {
        counters.Add(mapCount(maps[k]));
        if (checkpoint()) return 0;
    }
    const uint8_t* const blue = planes.Blue() + at;
    for (const LaneTest& test : plan.LaneTests()) {
        counters.Add(test.colour.Mismatches(blue + test.offset, planes.PlaneSize()));
        if (checkpoint()) return 0;
    }
    return counters.LanesWithin();
}

// Candidates go in bands of 16 rows; within a band every column is counted, and the top-most,
// then left-most, match of the band is the first in the search order.
template <typename Counters>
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
                                                          Counters(bestLane, budget), budget);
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

}  // namespace

bool FindTolerantBySixteens(const Image& image, const Image& templ, int32_t tolerance,
                            int32_t budget, Point& out) {
    // Already so; said here, the ranges let the compiler drop tests from the inner loops.
    tolerance = std::clamp(tolerance, 0, 255);
    budget = std::clamp(budget, 1, kLargestLaneBudget);
    thread_local LaneScratch scratch;
    const ColumnLayout layout(image);
    const ColumnPlanes planes(image, layout, scratch.planes);
    const CountingPlan plan(image, templ, tolerance, budget, layout, planes, scratch.maps);
    const bool found =
        budget <= ByteCounters::kLargestBudget
            ? FindInBands<ByteCounters>(image, templ, budget, layout, planes, plan, out)
            : FindInBands<WordCounters>(image, templ, budget, layout, planes, plan, out);
    scratch.Trim();
    return found;
}

}  // namespace solvane::detail
