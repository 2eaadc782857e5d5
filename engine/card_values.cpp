#include "engine/engine.h"

namespace solvane {

namespace {

// Entries that came out as 0 become distinct placeholders 0, 1, 2, ...; the mask remembers
// which they are, since a card read without its suit has a value in the same range.
PlaceholderMask ReplaceZerosWithPlaceholders(ValueList& values) {
    PlaceholderMask placeholders = 0;
    int32_t next = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0) continue;
        values[i] = next++;
        placeholders |= 1u << i;
    }
    return placeholders;
}

}  // namespace

const card& Engine::CardAt(int i) const {
    static const card kEmpty;
    const CardList& cards = current_.cards;
    return static_cast<size_t>(i) < cards.size() ? cards[static_cast<size_t>(i)] : kEmpty;
}

PlaceholderMask Engine::SuitedValues(ValueList& out) const {
    if (current_.cards.size() >= out.size()) {
        for (size_t i = 0; i < out.size(); ++i) out[i] = CardValue(current_.cards[i]);
    } else {
        for (int i = 0; i < 7; ++i) out[static_cast<size_t>(i)] = CardValue(CardAt(i));
    }
    return ReplaceZerosWithPlaceholders(out);
}

PlaceholderMask Engine::RankOnlyValues(ValueList& out) const {
    for (int i = 0; i < 7; ++i) {
        const int rank = RankValue(CardAt(i).rank);
        // Made-up suits 1,2,3,4,1,2,3 keep every suit at two cards or fewer: no flush can form.
        out[i] = rank == 0 ? 0 : rank + 100 * ((i % 4) + 1);
    }
    return ReplaceZerosWithPlaceholders(out);
}

void Engine::EvaluateSuited(HandRecord& record) const {
    ValueList values;
    const PlaceholderMask placeholders = SuitedValues(values);
    record = HandRecord{};
    EvaluateValues(record, values, values[0], values[1], placeholders);
}

void Engine::EvaluateRanks(HandRecord& record) const {
    ValueList values;
    const PlaceholderMask placeholders = RankOnlyValues(values);
    record = HandRecord{};
    EvaluateValues(record, values, values[0], values[1], placeholders);
}

void Engine::SortValues(int32_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j) {
            if (values[j] < values[smallest]) smallest = j;
        }
        if (smallest != i) {
            const int32_t t = values[i];
            values[i] = values[smallest];
            values[smallest] = t;
        }
    }
}

}  // namespace solvane
