#include <algorithm>
#include <array>
#include <bit>

#include "engine/engine.h"
#include "engine/hand_value_decoding.h"
#include "engine/rank_masks.h"
#include "engine/rank_multiset_table.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The fast evaluator. It never sorts and takes no branch on the category: one table load per
// card adds up the suit counts and the rank multiset's key, one look-up in the rank multiset
// table answers all seven slots of a hand without a flush, and only a flush (about one hand in
// thirty) takes a path of its own. Results equal EvaluateHandStepByStep.

namespace solvane {

namespace {

constexpr int kRankBits = 13;
constexpr uint32_t kMaskCount = 1u << kRankBits;

// Top rank of the highest five-rank run in the mask, 5 for the wheel, 0 for none.
constexpr std::array<uint8_t, kMaskCount> MakeStraightTops() {
    std::array<uint8_t, kMaskCount> tops{};
    for (uint32_t mask = 0; mask < kMaskCount; ++mask) {
        for (int top = 14; top >= 6 && tops[mask] == 0; --top) {
            const uint32_t run = 0x1Fu << (top - 6);
            if ((mask & run) == run) tops[mask] = static_cast<uint8_t>(top);
        }
        constexpr uint32_t kWheel = (1u << 12) | 0xFu;  // A, 2, 3, 4, 5
        if (tops[mask] == 0 && (mask & kWheel) == kWheel) tops[mask] = 5;
    }
    return tops;
}

// What one card adds to the fold: its rank's part of the rank multiset keys, and a 1 in the
// nibble of its suit 1..4 in bits 48..63 (seven cards never overflow a nibble).
constexpr int kSuitCountShift = 48;

// Values 0..499, then one entry for every value that is not a card.
constexpr uint32_t kNotACard = 500;

constexpr std::array<uint64_t, kNotACard + 1> MakeCardFolds() {
    std::array<uint64_t, kNotACard + 1> folds{};
    for (int v = 0; v < static_cast<int>(kNotACard); ++v) {
        const int rank = RankOfValue(v);
        const int suit = SuitOfValue(v);
        folds[static_cast<size_t>(v)] =
            (rank ? RankMultisetTable::FoldOfRank(rank) : 0) |
            (suit ? uint64_t{1} << (kSuitCountShift + 4 * (suit - 1)) : 0);
    }
    return folds;
}

constexpr auto kCardFold = MakeCardFolds();

// The fold of one value; values that are not cards fold as kNotACard: no rank, no suit.
inline uint64_t FoldOf(int32_t value) {
    return kCardFold[std::min(static_cast<uint32_t>(value), kNotACard)];
}

// The seven values' fold without the placeholders': adding a placeholder's fold and taking it
// away again is exact, and costs nothing when there are none.
inline uint64_t FoldOfCards(const int32_t* values, PlaceholderMask placeholders) {
    uint64_t folded = FoldOf(values[0]) + FoldOf(values[1]) + FoldOf(values[2]) +
                      FoldOf(values[3]) + FoldOf(values[4]) + FoldOf(values[5]) + FoldOf(values[6]);
    for (PlaceholderMask left = placeholders & 0x7F; left != 0; left &= left - 1)
        folded -= FoldOf(values[std::countr_zero(left)]);
    return folded;
}

inline void Write(HandRecord& r, int32_t category, int32_t main, int32_t second) {
    r[0] = category;
    r[1] = main;
    r[2] = second;
    r[3] = r[4] = r[5] = r[6] = 0;
}

// Slots 0..6 from the seven nibbles of `packed`, slot 0 lowest.
inline void WritePacked(HandRecord& r, uint32_t packed) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowNibbles = _mm_set1_epi8(0x0F);
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(packed));
    const __m128i even = _mm_and_si128(bytes, lowNibbles);                    // 0, 2, 4, 6
    const __m128i odd = _mm_and_si128(_mm_srli_epi16(bytes, 4), lowNibbles);  // 1, 3, 5, 7
    const __m128i words = _mm_unpacklo_epi8(_mm_unpacklo_epi8(even, odd), zero);
    const __m128i upper = _mm_unpackhi_epi16(words, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r.data()), _mm_unpacklo_epi16(words, zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(r.data() + 4), upper);
    r[6] = _mm_cvtsi128_si32(_mm_srli_si128(upper, 8));
#else
    for (size_t i = 0; i < 7; ++i) r[i] = static_cast<int32_t>(packed >> (4 * i) & 0xF);
#endif
}

// A suit with five or more cards: about one hand in thirty. Slots 7..13 of `r` hold the values.
[[gnu::cold, gnu::noinline]] void EvaluateFlush(HandRecord& r, const int32_t* values, int32_t hole0,
                                                int32_t hole1, PlaceholderMask placeholders,
                                                uint32_t suitCounts) {
    const uint32_t flushBits = (suitCounts + 0x3333u) & 0x8888u;
    const int suit = 1 + (std::countr_zero(flushBits) - 3) / 4;
    const uint32_t count = (suitCounts >> (4 * (suit - 1))) & 0xF;
    uint32_t mask = 0;
    for (int i = 0; i < hand_slot::kCardCount; ++i) {
        if (!(placeholders >> i & 1) && SuitOfValue(values[i]) == suit)
            mask |= RankBitOfValue(values[i]);
    }
    // Duplicate or rank-less cards of the suit do not show in its rank mask.
    if (static_cast<uint32_t>(std::popcount(mask)) != count) {
        EvaluateHandStepByStep(r, hole0, hole1, placeholders);
        return;
    }
    const int32_t base = suit * 100;
    if (const int32_t top = kStraightTopOfRanks[mask]) {
        Write(r, StraightFlush, 0, base + top);
        if (top != 5)
            WriteHoleFlushFields(r.data(), suit, base + top - 4, base + top, hole0, hole1);
        return;
    }
    const int32_t highest = base + 1 + std::bit_width(mask);
    // The fifth highest of `count` ranks is the lowest left after dropping the count - 5 lowest.
    uint32_t topFive = mask;
    for (uint32_t dropped = 5; dropped < count; ++dropped) topFive &= topFive - 1;
    const int32_t lowest = base + 2 + std::countr_zero(topFive);
    Write(r, Flush, 0, highest);
    WriteHoleFlushFields(r.data(), suit, lowest, highest, hole0, hole1);
}

// Slots 7..13 of `r` hold the seven values, which `values` points to.
inline void EvaluateCards(HandRecord& r, const int32_t* values, int32_t hole0, int32_t hole1,
                          PlaceholderMask placeholders) {
    const uint64_t folded = FoldOfCards(values, placeholders);
    const auto suitCounts = static_cast<uint32_t>(folded >> kSuitCountShift);
    // A nibble reaching 5 carries into its top bit after adding 3.
    if ((suitCounts + 0x3333u) & 0x8888u) [[unlikely]] {
        EvaluateFlush(r, values, hole0, hole1, placeholders, suitCounts);
        return;
    }
    WritePacked(r, kRankMultisets.PackedSlots(folded));
}

}  // namespace

constexpr std::array<uint8_t, kMaskCount> kStraightTopOfRanks = MakeStraightTops();

uint32_t RankBitOfValue(int32_t value) {
    const int rank = RankOfValue(value);
    return rank ? RankBit(rank) : 0u;
}

void Engine::EvaluateHand(HandRecord& record, int32_t hole0, int32_t hole1,
                          PlaceholderMask placeholders) {
    EvaluateCards(record, record.data() + hand_slot::kFirstCard, hole0, hole1, placeholders);
}

void Engine::EvaluateValues(HandRecord& record, const ValueList& values, int32_t hole0,
                            int32_t hole1, PlaceholderMask placeholders) {
    std::copy(values.begin(), values.end(), record.begin() + hand_slot::kFirstCard);
    EvaluateCards(record, values.data(), hole0, hole1, placeholders);
}

}  // namespace solvane
