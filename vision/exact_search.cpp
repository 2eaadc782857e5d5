// The exact search: every candidate is first tested on the template's top-left pixel, then on
// its most distinct one, and only the few that pass both are compared in full. The order of
// these tests does not change which candidate is the first match.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <optional>

#include "vision/pixel_tolerance.h"
#include "vision/search_candidates.h"
#include "vision/search_kernels.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

using detail::CentreAt;
using detail::ChannelTolerance;
using detail::SixteenPixelTest;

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

bool AllRowsAgree(const Image& image, const Image& templ, int32_t x, int32_t y,
                  const ChannelTolerance& tolerance) {
    const std::size_t rowBytes = static_cast<std::size_t>(templ.Width()) * 3;
    for (int32_t j = 0; j < templ.Height(); ++j) {
        if (!tolerance.RowAgrees(image.Row(y + j) + 3 * x, templ.Row(j), rowBytes)) return false;
    }
    return true;
}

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

    // The same search with the pixel tests done for 16 candidates of a row at once; tolerance
    // 0 to 255. A row narrower than 16 candidates goes one by one.
    bool FindBySixteens(int32_t tolerance, Point& out) {
        constexpr int32_t kBlock = SixteenPixelTest::kPixels;
        if (lastX_ + 1 < kBlock) return FindOneByOne(out);
        const SixteenPixelTest cornerTest(corner_, tolerance);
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

  private:
    // Found when a candidate first needs it: a search whose candidates all fail on the top-left
    // pixel never does.
    const Probe& Distinct() {
        if (!probe_) probe_ = MostDistinctPixel(templ_);
        return *probe_;
    }
    const uint8_t* DistinctPixel() { return templ_.Row(Distinct().y) + 3 * Distinct().x; }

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

    const Image& image_;
    const Image& templ_;
    const ChannelTolerance& tolerance_;
    int32_t lastX_;
    int32_t lastY_;
    const uint8_t* corner_;
    std::optional<Probe> probe_;
    std::optional<SixteenPixelTest> distinctTest_;
};

}  // namespace

bool FindBitmapExact(const Image& image, const Image& templ, Point& out) {
    if (!detail::Searchable(image, templ)) return false;
    const ChannelTolerance tolerance(MatchTolerance);
    if (tolerance.Negative()) return false;
    ExactCandidates candidates(image, templ, tolerance);
    // The kernel's byte ranges hold tolerances up to 255; larger ones go one by one.
    if (MatchTolerance <= 255) return candidates.FindBySixteens(MatchTolerance, out);
    return candidates.FindOneByOne(out);
}

}  // namespace solvane
