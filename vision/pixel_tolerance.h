#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace solvane::detail {

// Per-channel agreement of two pixels within a tolerance, in the one form every search shares.
// A negative tolerance agrees with nothing; 255 or more agrees with everything. Everything is
// inline: these are the inner loops of the searches.
class ChannelTolerance {
  public:
    explicit ChannelTolerance(int64_t tolerance)
        : negative_(tolerance < 0),
          tolerance_(tolerance < 0     ? 0
                     : tolerance > 255 ? 255
                                       : static_cast<int32_t>(tolerance)),
          span_(2 * static_cast<uint32_t>(tolerance_)) {}

    bool Negative() const { return negative_; }
    bool AcceptsAll() const { return !negative_ && tolerance_ >= 255; }

    // |a - b| <= tolerance as one unsigned compare: a - b + t lies in 0 .. 2t.
    bool ByteAgrees(uint8_t a, uint8_t b) const { return !negative_ && Shifted(a, b) <= span_; }
    // Three bytes blue, green, red at a and at b.
    bool PixelAgrees(const uint8_t* a, const uint8_t* b) const {
        return !negative_ && (Shifted(a[0], b[0]) <= span_) & (Shifted(a[1], b[1]) <= span_) &
                                 (Shifted(a[2], b[2]) <= span_);
    }
    // All of the first n bytes of two rows agree. No exit inside the row, so the loop can be
    // vectorised; callers exit between rows.
    bool RowAgrees(const uint8_t* a, const uint8_t* b, std::size_t n) const {
        if (negative_) return n == 0;
        if (tolerance_ == 0) return std::memcmp(a, b, n) == 0;
        uint32_t outside = 0;
        for (std::size_t k = 0; k < n; ++k)
            outside |= static_cast<uint32_t>(Shifted(a[k], b[k]) > span_);
        return outside == 0;
    }
    // How many of the first `pixels` pixels of two rows disagree.
    int32_t RowMismatches(const uint8_t* a, const uint8_t* b, int32_t pixels) const {
        if (negative_) return pixels;
        int32_t count = 0;
        for (int32_t i = 0; i < pixels; ++i) {
            const uint8_t* p = a + 3 * i;
            const uint8_t* q = b + 3 * i;
            count +=
                static_cast<int32_t>((Shifted(p[0], q[0]) > span_) | (Shifted(p[1], q[1]) > span_) |
                                     (Shifted(p[2], q[2]) > span_));
        }
        return count;
    }

  private:
    uint32_t Shifted(uint8_t a, uint8_t b) const {
        return static_cast<uint32_t>(int32_t{a} - int32_t{b} + tolerance_);
    }

    bool negative_;
    int32_t tolerance_;
    uint32_t span_;
};

}  // namespace solvane::detail
