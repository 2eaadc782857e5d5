#pragma once

// The SSE2 kernels of the template searches, 16 candidates at a time: the exact search tests 16
// horizontally adjacent candidates on one template pixel (SixteenPixelTest, here, inline: it is
// its inner loop); the tolerant search counts the mismatches of 16 vertically adjacent
// candidates at once (search_kernels.cpp). The searches that use them are exact_search.cpp and
// tolerant_search.cpp.
//
// Every constant is kept in plain bytes and loaded unaligned: these objects live on the heap and
// the stack, which the 32-bit Windows runtime aligns to 8 bytes, not the 16 that an __m128i
// member would need for its aligned loads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if !defined(__SSE2__)
#error "the template searches need SSE2 (build with -msse2)"
#endif
#include <emmintrin.h>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::detail {

// ---- The exact search's kernel ----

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

    uint8_t shift_[3 * kPixels];
    uint8_t highest_[3 * kPixels];  // the top of each range, shifted alike
};

// ---- The tolerant search's kernel ----

// The counters of the 16 candidates saturate at 65,535, so the lane kernel serves budgets up to
// 65,534 (small budgets count in bytes, twice as fast).
inline constexpr int32_t kLargestLaneBudget = 65534;

// The tolerant search for a tolerance of 0 to 255 and a budget of 1 to kLargestLaneBudget,
// 16 vertically adjacent candidates at a time: the first candidate in search order with at most
// budget disagreeing pixels; out is its centre.
bool FindTolerantBySixteens(const Image& image, const Image& templ, int32_t tolerance,
                            int32_t budget, Point& out);

}  // namespace solvane::detail
