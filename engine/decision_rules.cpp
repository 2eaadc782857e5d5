#include "engine/engine.h"

namespace solvane {

Advice Engine::BetOrBelow(TableState state) {
    if (IsShown(state, BetButton)) return {BetButton};
    return CallOrBelow(std::move(state));
}

Advice Engine::CallOrBelow(TableState state) {
    if (IsShown(state, CallButton)) return {CallButton};
    return CheckOrFold(std::move(state));
}

Advice Engine::CheckOrFold(TableState state) {
    if (IsShown(state, CheckButton)) return {CheckButton};
    if (IsShown(state, FoldButton)) return {FoldButton};
    return {};
}

Advice Engine::DecidePreFlop(TableState state) const {
    const int hole0 = RankValue(CardAt(0).rank);
    const int hole1 = RankValue(CardAt(1).rank);
    const bool strong =
        PocketPairRank() >= 11 || (hole0 == 14 && hole1 >= 12) || (hole1 == 14 && hole0 >= 12);
    return strong ? BetOrBelow(std::move(state)) : CallOrBelow(std::move(state));
}

namespace {

enum class Strength { Strong, Medium, Weak };

Advice AdviceFor(Strength strength, TableState state) {
    switch (strength) {
        case Strength::Strong:
            return Engine::BetOrBelow(std::move(state));
        case Strength::Medium:
            return Engine::CallOrBelow(std::move(state));
        case Strength::Weak:
            break;
    }
    return Engine::CheckOrFold(std::move(state));
}

// A straight that at most two higher straights could beat.
bool IsNearBestStraight(const Engine& e) {
    const int standing = e.StraightStanding();
    return standing >= 1 && standing <= 3;
}

// Rows shared by the flop, turn and river lists; the river plays some of them more carefully
// and does not look at draws at all.
Strength RateMadeHand(const Engine& e, bool river) {
    HandRecord ranks;
    e.EvaluateRanks(ranks);
    if (e.HasStraightFlush() || e.HasQuadsWithHole() || ranks[0] == FullHouse || e.HasFlush() ||
        IsNearBestStraight(e) || e.HasSet() || (e.HasTripsWithOneHole() && !e.BoardHasTrips())) {
        return Strength::Strong;
    }
    const Strength strongUnlessRiver = river ? Strength::Medium : Strength::Strong;
    if (e.HasTwoPairWithBothHole() && !e.BoardIsPaired()) return strongUnlessRiver;
    if (e.HasTopPair()) return strongUnlessRiver;
    if (e.HasSecondPair() || e.HasThirdPair()) return Strength::Medium;
    if (e.HasOverpair()) return strongUnlessRiver;
    if (e.HasMiddlePocketPair()) return Strength::Medium;
    if (!river && (e.HasStraightDraw() || e.HasFlushOrDraw())) return Strength::Medium;
    return Strength::Weak;
}

}  // namespace

Advice Engine::DecideFlopTurn(TableState state) const {
    return AdviceFor(RateMadeHand(*this, false), std::move(state));
}

Advice Engine::DecideRiver(TableState state) const {
    return AdviceFor(RateMadeHand(*this, true), std::move(state));
}

}  // namespace solvane
