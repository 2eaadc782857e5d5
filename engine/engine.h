#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/card.h"
#include "engine/card_letters.h"
#include "engine/engine_state.h"
#include "engine/hand_record.h"
#include "table/table_state.h"

namespace solvane {

// A list of element codes to act on: empty, or exactly one code.
using Advice = std::vector<int32_t>;
using ValueList = std::array<int32_t, 7>;

// The poker engine. Every hand function reads CurrentCards and keeps no state between calls;
// Advise is the one entry point the rest of the program uses.
class Engine {
  public:
    Engine();
    ~Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Advice request (UI thread only) ----

    // Dialog buttons first, then the street's rules when the player holds two hole cards,
    // otherwise the worker path. Throws std::invalid_argument for a state too short to read.
    Advice Advise(TableState state);

    static void ResetClickPoint();
    // The worker's computation. It has no point to offer, so it answers (-1, -1).
    static ClickPoint ComputeClickPoint();
    // True when the lists differ in length or, place by place, in rank or suit.
    static bool CardsDiffer(const CardList& a, const CardList& b);
    // Thread function of the worker; the Engine argument is not dereferenced, so the worker
    // never depends on the Engine outliving it.
    static int EngineWorker(Engine* engine);

    TableState CurrentTableState;
    CardList CurrentCards;
    TableState PreviousTableState;
    CardList PreviousCards;

    // ---- Cards and values ----

    static int RankValue(char letter) { return RankValueOf(letter); }
    static int SuitValue(char letter) { return SuitValueOf(letter); }
    static char RankLetter(int value) { return RankLetterOf(value); }
    // Suit number x 100 + rank number.
    static int32_t CardValue(const card& c) { return SuitValue(c.suit) * 100 + RankValue(c.rank); }

    // Both return which entries are placeholders for unread places.
    PlaceholderMask SuitedValues(ValueList& out) const;
    PlaceholderMask RankOnlyValues(ValueList& out) const;

    // ---- Evaluation ----

    // Classifies slots 7..13 and writes slots 0..6. Slots 7..13 are left unspecified. Values
    // marked in `placeholders` take no part; every other value is a card.
    void EvaluateHand(HandRecord& record, int32_t hole0, int32_t hole1,
                      PlaceholderMask placeholders = 0) const;
    // The same as putting `values` into slots 7..13 and calling EvaluateHand.
    void EvaluateValues(HandRecord& record, const ValueList& values, int32_t hole0, int32_t hole1,
                        PlaceholderMask placeholders) const;
    // Ascending selection sort in place; first found wins on ties.
    static void SortValues(int32_t* values, int count);
    void EvaluateSuited(HandRecord& record) const;
    void EvaluateRanks(HandRecord& record) const;

    // ---- Street tests ----
    bool IsPreFlop() const;
    bool IsFlop() const;
    bool IsTurn() const;
    bool IsRiver() const;

    // ---- Board functions ----
    int PocketPairRank() const;
    int BoardRankCount(char rankLetter) const;
    int BoardSuitCount(char suitLetter) const;
    bool BoardHasRank(char rankLetter) const;
    char HighestBoardRank() const;
    char NthBoardRank(int n) const;

    // ---- Hand tests ----
    bool HasTopPair() const;
    bool HasPairWithHole() const;
    bool HasSecondPair() const;
    bool HasThirdPair() const;
    bool HasOverpair() const;
    bool HasMiddlePocketPair() const;
    bool HasTwoPairWithBothHole() const;
    bool HasSet() const;
    bool HasTripsWithOneHole() const;
    bool BoardHasTrips() const;
    bool BoardIsPaired() const;
    bool HasStraightDraw() const;
    bool HasFlush() const;
    bool HasFlushOrDraw() const;
    bool HasQuadsWithHole() const;
    bool HasStraightFlush() const;
    // 0 without a straight; otherwise 1 + the number of distinct higher straight tops that
    // two hole cards could make with this board.
    int StraightStanding() const;

    // ---- Decision rules ----
    Advice DecidePreFlop(TableState state) const;
    Advice DecideFlopTurn(TableState state) const;
    Advice DecideRiver(TableState state) const;
    static Advice BetOrBelow(TableState state);
    static Advice CallOrBelow(TableState state);
    static Advice CheckOrFold(TableState state);

  private:
    // CurrentCards at place i, or an empty card when the list is shorter.
    const card& CardAt(int i) const;
    bool HoleRankIs(int rank) const;
};

// How the worker thread is started; replaceable so tests can simulate a failed creation.
// Returns false when no thread could be created.
using WorkerLauncher = bool (*)(Engine* engine);
bool LaunchDetachedWorker(Engine* engine);
void SetWorkerLauncher(WorkerLauncher launcher);

}  // namespace solvane
