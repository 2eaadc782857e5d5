#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/card.h"
#include "engine/card_letters.h"
#include "engine/engine_state.h"
#include "engine/hand_record.h"
#include "engine/table_state.h"

namespace solvane {

// A list of element codes to act on: empty, or exactly one code.
using Advice = std::vector<int32_t>;
// Seven card values in CurrentCards order: two hole cards, then the board.
using ValueList = std::array<int32_t, 7>;

class Engine;

// How Advise starts the worker. A launcher runs the worker for `engine` on a thread of its own and
// returns true, or returns false when no thread could be made; it never throws.
using WorkerLauncher = bool (*)(Engine* engine);
// The real launcher: a detached std::thread. False when the system refuses the thread.
bool LaunchDetachedWorker(Engine* engine);
// Replaces the launcher Advise uses (tests simulate failures or count starts); nullptr restores
// LaunchDetachedWorker. Set it only while no request is running.
void SetWorkerLauncher(WorkerLauncher launcher);

// The poker engine: the advice for one look at the table, and the hand arithmetic behind it.
//
// Advise is the one entry point the program uses. The hand functions are public so the command
// line, the tests and the benchmarks can ask them directly; each reads only the cards under
// decision (CurrentCards), missing places counting as empty cards, and keeps nothing between
// calls. All of them run on the thread that calls Advise; the worker shares only the
// process-wide EngineBusy and EngineClickPoint (engine_state.h), never the Engine object.
class Engine {
  public:
    // Withdraws any published point: EngineClickPoint := (-1, -1).
    Engine();
    ~Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Advice request ----

    // Takes one look's TableState and returns its Advice: the first dialog button shown at 12..18;
    // else nothing when TableCards is empty; else the street's rules when both hole cards are
    // read; else {25} when a valid EngineClickPoint is published, starting the worker first when
    // none runs and the table changed or OptionsChanged was set. Reads TableCards, clears
    // OptionsChanged. Throws std::invalid_argument when it must read a position beyond the end of
    // `state`.
    Advice Advise(TableState state);

    // The request under decision. Advise sets it from its argument and TableCards, except while
    // EngineBusy: then it keeps the request that started the worker.
    const TableState& CurrentTableState() const { return current_.state; }
    const CardList& CurrentCards() const { return current_.cards; }
    // The request recorded when the worker last started; PreviousTableState is emptied by every
    // dialog-button answer, so the next request without a hand always counts as a change.
    const TableState& PreviousTableState() const { return previous_.state; }
    const CardList& PreviousCards() const { return previous_.cards; }

    // Puts `cards` under decision for the hand functions without a request (tools, tests,
    // benchmarks). Reuses the list's storage; Advise replaces the cards at its next idle request.
    void SetCurrentCards(const CardList& cards) { current_.cards = cards; }

    // Withdraws the published point: EngineClickPoint := (-1, -1).
    static void ResetClickPoint();
    // True when the lists differ in length or, place by place, in rank or suit; never in x or y.
    static bool CardsDiffer(const CardList& a, const CardList& b);

    // ---- Cards and values ----

    // Rank number of a lower-case rank letter: '2'..'9' give 2..9, t j q k a give 10..14, any
    // other letter 0.
    static int RankValue(char letter) { return RankValueOf(letter); }
    // Suit number of a suit letter: h c d s give 1..4, any other letter 0.
    static int SuitValue(char letter) { return SuitValueOf(letter); }
    // Rank letter of a rank number 2..14; '.' for every other number.
    static char RankLetter(int value) { return RankLetterOf(value); }
    // Suit number x 100 + rank number; 0 for a card with neither letter read.
    static int32_t CardValue(const card& c) { return SuitValue(c.suit) * 100 + RankValue(c.rank); }

    // Fills `out` with each current card's CardValue. Entries that come out as 0 (unread places)
    // become the distinct placeholders 0, 1, 2... in list order; returns which entries they are.
    PlaceholderMask SuitedValues(ValueList& out) const;
    // Fills `out` with each current card's rank + 100 x a made-up suit (1, 2, 3, 4, 1, 2, 3 by
    // place), so no flush can form; unread ranks become placeholders as in SuitedValues.
    PlaceholderMask RankOnlyValues(ValueList& out) const;

    // ---- Evaluation ----

    // Classifies the values in slots 7..13 as the best five-card hand of the cards among them and
    // writes the category and its ranks into slots 0..6; slots 7..13 are left unspecified.
    // Values marked in `placeholders` take no part. hole0 and hole1 are the player's two values,
    // used only for the hole flush fields. Allocates nothing, never fails.
    static void EvaluateHand(HandRecord& record, int32_t hole0, int32_t hole1,
                             PlaceholderMask placeholders = 0);
    // The same as putting `values` into slots 7..13 and calling EvaluateHand.
    static void EvaluateValues(HandRecord& record, const ValueList& values, int32_t hole0,
                               int32_t hole1, PlaceholderMask placeholders);
    // Sorts `count` values ascending in place (selection sort, first found wins on ties).
    static void SortValues(int32_t* values, int count);
    // Overwrites `record` with the evaluation of SuitedValues, hole values = its entries 0 and 1.
    void EvaluateSuited(HandRecord& record) const;
    // Overwrites `record` with the evaluation of RankOnlyValues: never a flush.
    void EvaluateRanks(HandRecord& record) const;

    // ---- Street tests: exactly one is true for any cards ----

    // Board places 2..6 all empty.
    bool IsPreFlop() const;
    // Turn and river empty, some flop card dealt.
    bool IsFlop() const;
    // River empty, turn dealt.
    bool IsTurn() const;
    // River dealt.
    bool IsRiver() const;

    // ---- Board functions (the board is places 2..6) ----

    // Rank number of the hole cards when their rank letters match, else 0.
    int PocketPairRank() const;
    // How many board cards carry the rank letter; '.' never counts.
    int BoardRankCount(char rankLetter) const;
    // How many board cards carry the suit letter; '.' never counts.
    int BoardSuitCount(char suitLetter) const;
    // BoardRankCount(rankLetter) > 0.
    bool BoardHasRank(char rankLetter) const;
    // Rank letter of the highest board card, the earliest on ties; '.' for an empty board.
    char HighestBoardRank() const;
    // The n-th highest distinct board rank as a letter; '.' when the board has fewer than n.
    char NthBoardRank(int n) const;

    // ---- Hand tests: true when the player's hand meets the named test ----

    // A hole card's rank letter equals HighestBoardRank.
    bool HasTopPair() const;
    // A hole card pairs a board card, or the hole cards are a pocket pair.
    bool HasPairWithHole() const;
    // HasPairWithHole, and a hole rank equals NthBoardRank(2).
    bool HasSecondPair() const;
    // HasPairWithHole, and a hole rank equals NthBoardRank(3).
    bool HasThirdPair() const;
    // A pocket pair above every board card.
    bool HasOverpair() const;
    // A pocket pair between the highest and the second-highest board rank.
    bool HasMiddlePocketPair() const;
    // Two pair whose both ranks are hole ranks.
    bool HasTwoPairWithBothHole() const;
    // Trips of a pocket pair's rank.
    bool HasSet() const;
    // Trips of one hole card's rank, the hole ranks differing.
    bool HasTripsWithOneHole() const;
    // Three or more board cards of one rank.
    bool BoardHasTrips() const;
    // Two or more board cards of one rank.
    bool BoardIsPaired() const;
    // A made straight, or (flop and turn only) two or more ranks of the next card complete one.
    bool HasStraightDraw() const;
    // A flush that uses a hole card, or five board cards of one suit.
    bool HasFlush() const;
    // HasFlush, or four cards of one suit that include a hole card.
    bool HasFlushOrDraw() const;
    // Four of a kind of a hole rank, or any four of a kind with an ace among the known cards.
    bool HasQuadsWithHole() const;
    // A straight flush among the known cards.
    bool HasStraightFlush() const;
    // 0 without a straight; otherwise 1 + the number of distinct higher straight tops that any
    // two hole cards could make with this board (flushes and full houses not considered).
    int StraightStanding() const;

    // ---- Decision rules: each takes the TableState to choose among and returns one code ----

    // J-J or better, A-K or A-Q bets (or below); any other hand calls (or below).
    Advice DecidePreFlop(TableState state) const;
    // The flop and turn rule list: the first test that holds sets the level, which picks the
    // builder.
    Advice DecideFlopTurn(TableState state) const;
    // The river rule list: draws are not tested, and only trips or better bet.
    Advice DecideRiver(TableState state) const;
    // {19} when Bet is shown, else CallOrBelow. Throws std::invalid_argument as Advise does.
    static Advice BetOrBelow(TableState state);
    // {20} when Call is shown, else CheckOrFold. Throws std::invalid_argument as Advise does.
    static Advice CallOrBelow(TableState state);
    // {21} when Check is shown, else {22} when Fold is, else nothing. Throws as Advise does.
    static Advice CheckOrFold(TableState state);

  private:
    friend bool LaunchDetachedWorker(Engine* engine);

    // One request as the engine remembers it.
    struct Request {
        TableState state;
        CardList cards;
    };

    // The worker's computation: it has no point to offer, so it answers (-1, -1).
    static ClickPoint ComputeClickPoint();
    // Thread function of the worker: publishes ComputeClickPoint, then clears EngineBusy (release).
    // The Engine argument is not dereferenced, so the worker never depends on it outliving it.
    static int EngineWorker(Engine* engine);

    // CurrentCards at place i, or an empty card when the list is shorter.
    const card& CardAt(int i) const;
    bool HoleRankIs(int rank) const;

    Request current_;   // under decision
    Request previous_;  // recorded when the worker last started
};

}  // namespace solvane
