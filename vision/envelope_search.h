#pragma once

// Finding a browser's anti-aliased caption drawn at a fraction of a pixel no shot has shown. Moved
// by less than a pixel, an edge pixel takes a colour between its own and a neighbour's, so each
// template pixel accepts what lies between the darkest and the lightest of its 3 x 3
// neighbourhood, per channel, widened by the tolerance. Flat parts stay as strict as ever; only
// where the template changes colour does the search give way.

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane {

class TemplateEnvelope {
  public:
    TemplateEnvelope(const Image& templ, int32_t tolerance);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Blue, green, red bounds of pixel (x, y), inclusive.
    const uint8_t* Low(int32_t x, int32_t y) const { return &low_[Index(x, y)]; }
    const uint8_t* High(int32_t x, int32_t y) const { return &high_[Index(x, y)]; }

  private:
    size_t Index(int32_t x, int32_t y) const {
        return 3 * (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x));
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> low_;
    std::vector<uint8_t> high_;
};

// As FindBitmapTolerant, with each pixel judged against the envelope instead of one colour: the
// first candidate, row by row, with at most MismatchBudget(percent, w, h) pixels outside it. On a
// match, out = the candidate's top-left corner + (w / 2, h / 2).
bool FindWithinEnvelope(const Image& image, const TemplateEnvelope& envelope, Point& out,
                        double percent);

}  // namespace solvane
