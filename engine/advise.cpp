#include <system_error>
#include <thread>

#include "engine/engine.h"

namespace solvane {

std::atomic<bool> EngineBusy{false};
SharedClickPoint EngineClickPoint;
std::atomic<bool> OptionsChanged{false};

namespace {
WorkerLauncher currentLauncher = &LaunchDetachedWorker;
constexpr int kFirstDialogPosition = 12;
constexpr int kLastDialogPosition = 18;
}  // namespace

bool LaunchDetachedWorker(Engine* engine) {
    try {
        std::thread(&Engine::EngineWorker, engine).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void SetWorkerLauncher(WorkerLauncher launcher) {
    currentLauncher = launcher ? launcher : &LaunchDetachedWorker;
}

Engine::Engine() {
    ResetClickPoint();
}

void Engine::ResetClickPoint() {
    EngineClickPoint.Store({-1, -1});
}

ClickPoint Engine::ComputeClickPoint() {
    return {-1, -1};
}

bool Engine::CardsDiffer(const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameLetters(a[i], b[i])) return true;
    }
    return false;
}

int Engine::EngineWorker(Engine* /*engine*/) {
    EngineClickPoint.Store(ComputeClickPoint());
    EngineBusy.store(false, std::memory_order_release);
    return 0;
}

Advice Engine::Advise(TableState state) {
    // While a worker runs, the request that started it keeps its cards and state.
    if (!EngineBusy.load(std::memory_order_acquire)) {
        current_.cards = TableCards;
        current_.state = state;
    }
    bool changed =
        previous_.state != current_.state || CardsDiffer(current_.cards, previous_.cards);
    if (OptionsChanged.exchange(false)) changed = true;

    for (int pos = kFirstDialogPosition; pos <= kLastDialogPosition; ++pos) {
        if (IsShown(state, pos)) {
            previous_.state.clear();
            ResetClickPoint();
            return {pos};
        }
    }
    if (TableCards.empty()) return {};

    if (!CardAt(0).IsEmpty() && !CardAt(1).IsEmpty()) {
        if (IsPreFlop()) return DecidePreFlop(current_.state);
        if (IsFlop() || IsTurn()) return DecideFlopTurn(current_.state);
        return DecideRiver(current_.state);
    }

    if (!EngineBusy.load(std::memory_order_acquire) && changed) {
        previous_ = current_;
        ResetClickPoint();
        EngineBusy.store(true, std::memory_order_release);
        if (!currentLauncher(this)) EngineBusy.store(false, std::memory_order_release);
    }
    const ClickPoint point = EngineClickPoint.Load();
    if (point.IsValid()) return {kEngineClickPointCode};
    return {};
}

}  // namespace solvane
