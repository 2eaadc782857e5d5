#pragma once

#include <algorithm>
#include <bit>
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
            count += std::popcount((bad | (bad >> 1) | (bad >> 2)) & 0x1249u);
        }
        // The rest: the row's last 16 bytes, one channel byte and then its last five pixels,
        // keeping only the pixels not counted yet.
        if (i < pixels && pixels >= 6) {
            const std::size_t last = 3 * static_cast<std::size_t>(pixels) - 16;
            const uint32_t bad = BadBytes(a + last, b + last) >> 1;
            const uint32_t perPixel = (bad | (bad >> 1) | (bad >> 2)) & 0x1249u;
            const int32_t counted = i - (pixels - 5);  // of the five, already counted
            count += std::popcount(perPixel >> (3 * counted));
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

#if defined(__SSE2__)
// Which of 16 consecutive pixels agree with one colour within a tolerance of 0 to 255: their 48
// bytes are compared at once with the colour repeated 16 times.
class SixteenPixelTest {
  public:
    static constexpr int32_t kPixels = 16;

    SixteenPixelTest(const uint8_t* bgr, int32_t tolerance) {
        // A byte agrees when low <= byte <= low + span. Shifted by low + 128, wrapping, that
        // range becomes -128 .. span - 128 in signed bytes: one subtraction and one signed
        // compare per 16 bytes.
        uint8_t channelShift[3];
        uint8_t channelHighest[3];
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t low = std::max(bgr[c] - tolerance, 0);
            const int32_t high = std::min(bgr[c] + tolerance, 255);
            channelShift[c] = static_cast<uint8_t>(low + 128);
            channelHighest[c] = static_cast<uint8_t>(high - low + 128);
        }
        for (int32_t k = 0; k < 3 * kPixels; k += 3) {
            std::memcpy(shift_ + k, channelShift, 3);
            std::memcpy(highest_ + k, channelHighest, 3);
        }
    }

    // Bit 3k is set when pixel k of the 16 starting at p agrees; every other bit is 0. Reads the
    // 48 bytes from p.
    uint64_t Agreeing(const uint8_t* p) const {
        const uint64_t outside = uint64_t{OutsideBytes(p, 0)} | uint64_t{OutsideBytes(p, 1)} << 16 |
                                 uint64_t{OutsideBytes(p, 2)} << 32;
        // A pixel agrees when none of its three bytes is outside: fold each triple onto its
        // first bit.
        return ~(outside | (outside >> 1) | (outside >> 2)) & kFirstOfTriples;
    }

  private:
    static constexpr uint64_t kFirstOfTriples = 0x249249249249u;

    // One bit per byte of the r-th 16 bytes from p: set where the byte is outside its range.
    uint32_t OutsideBytes(const uint8_t* p, int32_t r) const {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * r));
        const __m128i shift = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shift_ + 16 * r));
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(highest_ + 16 * r));
        return static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_cmpgt_epi8(_mm_sub_epi8(bytes, shift), top)));
    }

    // Bytes, loaded unaligned: a 32-bit Windows heap or stack may not give an __m128i member the
    // 16-byte alignment its aligned loads demand.
    uint8_t shift_[3 * kPixels];
    uint8_t highest_[3 * kPixels];  // the top of each range, shifted alike
};
#endif

}  // namespace solvane::detail
