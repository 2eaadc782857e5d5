// The tolerant search: a candidate matches with up to a budget of disagreeing pixels. Budgets up
// to 65,534 are counted 16 candidates at a time by the lane kernel (search_kernels.cpp); larger
// ones and negative tolerances, candidate after candidate, row by row. Neither changes the
// answer: the count over the whole template decides, and the first match in search order wins.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "vision/pixel_tolerance.h"
#include "vision/search_candidates.h"
#include "vision/search_kernels.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

using detail::CentreAt;
using detail::ChannelTolerance;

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

bool FindOneByOne(const Image& image, const Image& templ, int32_t budget, Point& out) {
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

bool FindBitmapTolerant(const Image& image, const Image& templ, Point& out, double percent) {
    if (!detail::Searchable(image, templ)) return false;
    // A candidate without a single disagreeing pixel matches whatever the budget.
    const int32_t budget = std::max(MismatchBudget(percent, templ.Width(), templ.Height()), 0);
    if (budget == 0) return FindBitmapExact(image, templ, out);
    if (MatchTolerance >= 0 && budget <= detail::kLargestLaneBudget)
        return detail::FindTolerantBySixteens(image, templ, std::min(MatchTolerance, 255), budget,
                                              out);
    return FindOneByOne(image, templ, budget, out);
}

}  // namespace solvane
