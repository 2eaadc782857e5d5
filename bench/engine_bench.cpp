#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/engine.h"

namespace solvane {
namespace {

constexpr int kHandCount = 4096;

// Distinct random cards for `count` places of a seven-card list, the rest empty.
CardList RandomHand(std::mt19937& rng, int count) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    CardList cards(7);
    for (int i = 0; i < count; ++i) {
        const int c = deck[static_cast<size_t>(i)];
        cards[static_cast<size_t>(i)] = card("23456789tjqka"[c % 13], "hcds"[c / 13]);
    }
    return cards;
}

std::vector<std::unique_ptr<Engine>> RandomEngines(int cardsPerHand) {
    std::mt19937 rng(7);
    std::vector<std::unique_ptr<Engine>> engines;
    for (int i = 0; i < kHandCount; ++i) {
        engines.push_back(std::make_unique<Engine>());
        engines.back()->SetCurrentCards(RandomHand(rng, cardsPerHand));
    }
    return engines;
}

// Values straight from CurrentCards to all seven result slots, as the engine sees a fresh read:
// each hand's cards are copied into the one engine's list first (its storage is reused).
void BM_EvaluateSuited_Random7(benchmark::State& state) {
    std::mt19937 rng(3);
    std::vector<CardList> hands;
    for (int i = 0; i < kHandCount; ++i) hands.push_back(RandomHand(rng, 7));
    Engine e;
    HandRecord record;
    size_t i = 0;
    for (auto _ : state) {
        e.SetCurrentCards(hands[i]);
        e.EvaluateSuited(record);
        benchmark::DoNotOptimize(record);
        i = (i + 1) & (kHandCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateSuited_Random7);

// The evaluator alone on prepared records of `cardsPerHand` cards, the other places unread.
void EvaluatePreparedHands(benchmark::State& state, int cardsPerHand) {
    const auto engines = RandomEngines(cardsPerHand);
    std::vector<HandRecord> records;
    std::vector<PlaceholderMask> placeholders;
    for (const auto& e : engines) {
        ValueList v;
        placeholders.push_back(e->SuitedValues(v));
        records.push_back(MakeHandRecord(v));
    }
    const Engine engine;
    size_t i = 0;
    for (auto _ : state) {
        HandRecord& r = records[i];
        engine.EvaluateHand(r, r[7], r[8], placeholders[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kHandCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateHand_Random7(benchmark::State& state) {
    EvaluatePreparedHands(state, 7);
}
BENCHMARK(BM_EvaluateHand_Random7);

// A flop: five cards and two placeholders.
void BM_EvaluateHand_RandomFlop(benchmark::State& state) {
    EvaluatePreparedHands(state, 5);
}
BENCHMARK(BM_EvaluateHand_RandomFlop);

void BM_StraightStanding_Straight(benchmark::State& state) {
    Engine e;
    e.SetCurrentCards({card('7', 'h'), card('8', 'd'), card('9', 'c'), card('t', 's'),
                       card('j', 'h'), card('2', 'd'), card('3', 'c')});
    for (auto _ : state) benchmark::DoNotOptimize(e.StraightStanding());
}
BENCHMARK(BM_StraightStanding_Straight);

void BM_HasStraightDraw_Flop(benchmark::State& state) {
    Engine e;
    e.SetCurrentCards({card('7', 'h'), card('8', 'd'), card('9', 'c'), card('2', 's'),
                       card('k', 'h'), card(), card()});
    for (auto _ : state) benchmark::DoNotOptimize(e.HasStraightDraw());
}
BENCHMARK(BM_HasStraightDraw_Flop);

// One whole request on the river, over random hands: copy of the cards, dialog scan, rules.
void BM_Advise_River(benchmark::State& state) {
    std::mt19937 rng(11);
    std::vector<CardList> hands;
    for (int i = 0; i < 256; ++i) hands.push_back(RandomHand(rng, 7));
    TableState table(26, '.');
    table[BetButton] = table[CallButton] = table[FoldButton] = 'X';
    Engine e;
    size_t i = 0;
    for (auto _ : state) {
        TableCards = hands[i];
        benchmark::DoNotOptimize(e.Advise(table));
        i = (i + 1) & 255;
    }
}
BENCHMARK(BM_Advise_River);

// The worst river hand: a straight, so the 169-evaluation StraightStanding runs.
void BM_Advise_RiverStraight(benchmark::State& state) {
    TableState table(26, '.');
    table[CheckButton] = table[BetButton] = 'X';
    TableCards = {card('7', 'h'), card('8', 'd'), card('9', 'c'), card('t', 's'),
                  card('j', 'h'), card('2', 'd'), card('3', 'c')};
    Engine e;
    for (auto _ : state) benchmark::DoNotOptimize(e.Advise(table));
}
BENCHMARK(BM_Advise_RiverStraight);

}  // namespace
}  // namespace solvane
