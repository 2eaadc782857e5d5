#include "vision/envelope_search.h"

#include <algorithm>

#include "vision/template_search.h"

namespace solvane {

TemplateEnvelope::TemplateEnvelope(const Image& templ, int32_t tolerance)
    : width_(templ.Width()), height_(templ.Height()) {
    const size_t bytes = 3 * static_cast<size_t>(width_) * static_cast<size_t>(height_);
    low_.resize(bytes);
    high_.resize(bytes);
    const int32_t widen = std::clamp(tolerance, 0, 255);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            for (int32_t c = 0; c < 3; ++c) {
                int32_t darkest = 255;
                int32_t lightest = 0;
                for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
                    for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
                        const int32_t value = templ.Row(ny)[3 * nx + c];
                        darkest = std::min(darkest, value);
                        lightest = std::max(lightest, value);
                    }
                }
                low_[Index(x, y) + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(std::max(darkest - widen, 0));
                high_[Index(x, y) + static_cast<size_t>(c)] =
                    static_cast<uint8_t>(std::min(lightest + widen, 255));
            }
        }
    }
}

namespace {

bool Inside(const uint8_t* pixel, const uint8_t* low, const uint8_t* high) {
    return pixel[0] >= low[0] && pixel[0] <= high[0] && pixel[1] >= low[1] && pixel[1] <= high[1] &&
           pixel[2] >= low[2] && pixel[2] <= high[2];
}

// Stops counting once the budget is spent: most candidates fail within their first rows.
bool CandidateFits(const Image& image, int32_t left, int32_t top, const TemplateEnvelope& envelope,
                   int32_t budget) {
    int32_t outside = 0;
    for (int32_t y = 0; y < envelope.Height(); ++y) {
        const uint8_t* pixel = image.Row(top + y) + 3 * left;
        for (int32_t x = 0; x < envelope.Width(); ++x, pixel += 3) {
            if (!Inside(pixel, envelope.Low(x, y), envelope.High(x, y)) && ++outside > budget) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool FindWithinEnvelope(const Image& image, const TemplateEnvelope& envelope, Point& out,
                        double percent) {
    if (image.Empty() || envelope.Width() == 0 || envelope.Height() == 0 ||
        envelope.Width() > image.Width() || envelope.Height() > image.Height()) {
        return false;
    }
    const int32_t budget =
        std::max(MismatchBudget(percent, envelope.Width(), envelope.Height()), 0);
    for (int32_t top = 0; top + envelope.Height() <= image.Height(); ++top) {
        for (int32_t left = 0; left + envelope.Width() <= image.Width(); ++left) {
            if (CandidateFits(image, left, top, envelope, budget)) {
                out = {left + envelope.Width() / 2, top + envelope.Height() / 2};
                return true;
            }
        }
    }
    return false;
}

}  // namespace solvane
