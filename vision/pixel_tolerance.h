#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    // Three bytes blue, green, red at a and at b.
    bool PixelAgrees(const uint8_t* a, const uint8_t* b) const {
        return !negative_ && (Outside(a[0], b[0]) | Outside(a[1], b[1]) | Outside(a[2], b[2])) == 0;
    }
    // All of the first n bytes of two rows agree.
    bool RowAgrees(const uint8_t* a, const uint8_t* b, std::size_t n) const {
        if (negative_) return n == 0;
        if (tolerance_ == 0) return std::memcmp(a, b, n) == 0;
#if defined(__SSE2__)
        // 16 bytes at a time, leaving at the first that disagrees; the last 16 bytes of the row
        // cover what is left, overlapping bytes already compared.
        if (n >= 16) {
            std::size_t k = 0;
            for (; k + 16 <= n; k += 16)
                if (BadBytes(a + k, b + k) != 0) return false;
            return k == n || BadBytes(a + n - 16, b + n - 16) == 0;
        }
#endif
        // No exit inside the row, so the loop can be vectorised.
        uint32_t outside = 0;
        for (std::size_t k = 0; k < n; ++k) outside |= Outside(a[k], b[k]);
        return outside == 0;
    }
    // How many of the first `pixels` pixels of two rows disagree.
    int32_t RowMismatches(const uint8_t* a, const uint8_t* b, int32_t pixels) const {
        if (negative_) return pixels;
        int32_t count = 0;
        int32_t i = 0;
#if defined(__SSE2__)
        // Five pixels per 16-byte load; a load may reach one byte past the fifth pixel, so it
        // runs only while a sixth pixel of the row follows.
        for (; i + 6 <= pixels; i += 5) {
            const uint32_t bad = BadBytes(a + 3 * i, b + 3 * i) & 0x7FFFu;
            // A pixel disagrees when any of its three bytes does: fold each triple onto its
            // first bit, then count those bits.
            count += FivePixelCount((bad | (bad >> 1) | (bad >> 2)) & 0x1249u);
        }
        // The rest: the row's last 16 bytes, one channel byte and then its last five pixels,
        // keeping only the pixels not counted yet.
        if (i < pixels && pixels >= 6) {
            const std::size_t last = 3 * static_cast<std::size_t>(pixels) - 16;
            const uint32_t bad = BadBytes(a + last, b + last) >> 1;
            const uint32_t perPixel = (bad | (bad >> 1) | (bad >> 2)) & 0x1249u;
            const int32_t counted = i - (pixels - 5);  // of the five, already counted
            count += FivePixelCount(perPixel >> (3 * counted));
            i = pixels;
        }
#endif
        for (; i < pixels; ++i) {
            const uint8_t* p = a + 3 * i;
            const uint8_t* q = b + 3 * i;
            count += static_cast<int32_t>(Outside(p[0], q[0]) | Outside(p[1], q[1]) |
                                          Outside(p[2], q[2]));
        }
        return count;
    }

  private:
    // The number of set bits among bits 0, 3, 6, 9 and 12, the only ones that may be set. One
    // multiply sums them into bits 12 to 14 without a carry (every partial sum is below 8);
    // std::popcount is a library call on processors the program must still run on.
    static int32_t FivePixelCount(uint32_t bits) {
        return static_cast<int32_t>(((bits * 0x1249u) >> 12) & 7u);
    }
#if defined(__SSE2__)
    // One bit per byte of the 16 at a and b: set where they differ by more than the tolerance.
    uint32_t BadBytes(const uint8_t* a, const uint8_t* b) const {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
        const __m128i diff = _mm_or_si128(_mm_subs_epu8(p, q), _mm_subs_epu8(q, p));
        const __m128i limit = _mm_set1_epi8(static_cast<char>(tolerance_));
        const __m128i within = _mm_cmpeq_epi8(_mm_subs_epu8(diff, limit), _mm_setzero_si128());
        return ~static_cast<uint32_t>(_mm_movemask_epi8(within)) & 0xFFFFu;
    }
#endif
    // 1 when the bytes differ by more than the tolerance, else 0. |a - b| <= t is one unsigned
    // compare: a - b + t lies in 0 .. 2t. Branch-free, so loops over it vectorise.
    uint32_t Outside(uint8_t a, uint8_t b) const {
        return static_cast<uint32_t>(static_cast<uint32_t>(int32_t{a} - int32_t{b} + tolerance_) >
                                     span_);
    }

    bool negative_;
    int32_t tolerance_;
    uint32_t span_;
};

}  // namespace solvane::detail
