#include "vision/color_search.h"

#include <algorithm>

#include "vision/pixel_tolerance.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

using detail::ChannelTolerance;

// The searched columns x0 .. x1 - 1 and rows y0 .. y1 - 1 after clipping to the image.
struct Span2D {
    int32_t x0, y0, x1, y1;
};

// Clips to the image. Negative starts would read before the pixels, so they begin at 0.
Span2D ClipToImage(const Image& image, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const int64_t w = image.Width();
    const int64_t h = image.Height();
    return {static_cast<int32_t>(std::clamp<int64_t>(left, 0, w)),
            static_cast<int32_t>(std::clamp<int64_t>(top, 0, h)),
            static_cast<int32_t>(std::clamp<int64_t>(right, 0, w)),
            static_cast<int32_t>(std::clamp<int64_t>(bottom, 0, h))};
}

// The colour as three bytes in image order, for PixelAgrees.
struct ColourBytes {
    uint8_t bytes[3];
    explicit ColourBytes(ColorRef c) {
        const Bgr p = BgrOf(c);
        bytes[0] = p.b;
        bytes[1] = p.g;
        bytes[2] = p.r;
    }
};

int32_t FirstMatchInRow(const uint8_t* row, int32_t x0, int32_t x1, const uint8_t* colour,
                        const ChannelTolerance& tolerance) {
    for (int32_t x = x0; x < x1; ++x) {
        if (tolerance.PixelAgrees(row + 3 * x, colour)) return x;
    }
    return -1;
}

int32_t LastMatchInRow(const uint8_t* row, int32_t x0, int32_t x1, const uint8_t* colour,
                       const ChannelTolerance& tolerance) {
    for (int32_t x = x1 - 1; x >= x0; --x) {
        if (tolerance.PixelAgrees(row + 3 * x, colour)) return x;
    }
    return -1;
}

// Every row from the top; only a strictly more outward column replaces the kept match, so the
// top-most pixel of the winning column stays. Scanning each row from its outward end gives the
// same answer as visiting every pixel.
void ExtremeColumn(const Image& image, const Span2D& s, const uint8_t* colour, int32_t order,
                   const ChannelTolerance& tolerance, Point& out) {
    for (int32_t y = s.y0; y < s.y1; ++y) {
        if (order == 0) {
            const int32_t limit = out.x == -1 ? s.x1 : out.x;
            const int32_t x = FirstMatchInRow(image.Row(y), s.x0, limit, colour, tolerance);
            if (x != -1) out = {x, y};
        } else {
            const int32_t from = out.x == -1 ? s.x0 : out.x + 1;
            const int32_t x = LastMatchInRow(image.Row(y), from, s.x1, colour, tolerance);
            if (x != -1) out = {x, y};
        }
    }
}

void FirstRow(const Image& image, const Span2D& s, const uint8_t* colour, int32_t order,
              const ChannelTolerance& tolerance, Point& out) {
    const int32_t rows = s.y1 - s.y0;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = order == 0 ? s.y0 + i : s.y1 - 1 - i;
        const int32_t x = FirstMatchInRow(image.Row(y), s.x0, s.x1, colour, tolerance);
        if (x != -1) {
            out = {x, y};
            return;
        }
    }
}

// Channel bounds colour +/- tolerance, not clamped to 0 .. 255.
struct ChannelBounds {
    int64_t lo[3];
    int64_t hi[3];
    ChannelBounds(ColorRef c, int32_t tolerance) {
        const Bgr p = BgrOf(c);
        const int64_t centre[3] = {p.b, p.g, p.r};
        for (int k = 0; k < 3; ++k) {
            lo[k] = centre[k] - tolerance;
            hi[k] = centre[k] + tolerance;
        }
    }
    bool Contains(const uint8_t* px) const {
        return px[0] >= lo[0] && px[0] <= hi[0] && px[1] >= lo[1] && px[1] <= hi[1] &&
               px[2] >= lo[2] && px[2] <= hi[2];
    }
};

}  // namespace

bool FindColorPixel(const Image& image, ColorRef colour, Point& out, int32_t left, int32_t top,
                    int32_t right, int32_t bottom, int32_t mode, int32_t order, bool inclusive) {
    const int64_t extra = inclusive ? 1 : 0;
    const Span2D s = ClipToImage(image, left, top, int64_t{right} + extra, int64_t{bottom} + extra);
    if (s.x0 == image.Width() || s.y0 == image.Height()) return false;
    out = {-1, -1};
    const ChannelTolerance tolerance(MatchTolerance);
    const ColourBytes wanted(colour);
    if (order != 0 && order != 1) return false;
    if (mode == SEARCH_EXTREME_COLUMN) {
        ExtremeColumn(image, s, wanted.bytes, order, tolerance, out);
    } else if (mode == SEARCH_FIRST_ROW) {
        FirstRow(image, s, wanted.bytes, order, tolerance, out);
    }
    return out.x != -1;
}

int32_t CountColorPixels(const Image& image, ColorRef colour, int32_t tolerance) {
    const ChannelBounds bounds(colour, tolerance);
    int32_t count = 0;
    for (int32_t y = 0; y < image.Height(); ++y) {
        const uint8_t* row = image.Row(y);
        for (int32_t x = 0; x < image.Width(); ++x) count += bounds.Contains(row + 3 * x) ? 1 : 0;
    }
    return count;
}

bool SeparateColor(const Image& image, ColorRef key, ColorRef other, Image& inout,
                   int32_t tolerance) {
    const ChannelBounds bounds(key, tolerance);
    const Bgr keyPixel = BgrOf(key);
    const Bgr otherPixel = BgrOf(other);
    Image result(image.Width(), image.Height());
    int32_t matched = 0;
    for (int32_t y = 0; y < image.Height(); ++y) {
        const uint8_t* row = image.Row(y);
        for (int32_t x = 0; x < image.Width(); ++x) {
            const bool isKey = bounds.Contains(row + 3 * x);
            matched += isKey ? 1 : 0;
            result.Set(x, y, isKey ? keyPixel : otherPixel);
        }
    }
    // Built aside first: inout may be the image being read.
    inout = std::move(result);
    return matched > 0;
}

}  // namespace solvane
