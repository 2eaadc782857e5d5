#include "cli/play_session.h"

#include <chrono>
#include <thread>

#include "cli/practice_truth.h"
#include "engine/engine_state.h"
#include "input/random.h"
#include "table/element_images.h"
#include "table/play_flags.h"
#include "table/reader_state.h"
#include "vision/vision_state.h"

namespace solvane::cli {

namespace {

constexpr uint32_t kStepPerSpeedMs = 301;
constexpr uint32_t kMonitorIntervalMs = 500;
constexpr int32_t kMaxSearchPasses = 7;
// The first poll of the step wait for the worker; and how long, in real time, a worker may run.
constexpr uint32_t kWorkerPollMs = 20;
constexpr int32_t kWorkerWaitLimitMs = 2000;

// Lets a worker the engine started finish, in real time: the simulated clock does not move, so
// that a run stays the same whatever the threads do.
void WaitForWorker() {
    for (int32_t i = 0; i < kWorkerWaitLimitMs && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool SameCards(const CardList& a, const CardList& b) {
    return !Engine::CardsDiffer(a, b);
}

}  // namespace

PlaySession::PlaySession(uint64_t seed, const SettingsValues& settings,
                         platform::Resources* resources, practice::Skin skin)
    : desktop_(seed, resources, skin) {
    Settings = settings;
    ResetReaderState();
    SeedRandom(static_cast<uint32_t>(seed));
    startTick_ = desktop_.System().clock.TickCount();
    autoPlayOn = false;
    playHintMode = false;
}

PlaySession::~PlaySession() {
    autoPlayOn = false;
    // A worker must not outlive the services it might read.
    WaitForWorker();
    SnapshotBitmap = Image{};
}

uint32_t PlaySession::Elapsed() const {
    return desktop_.System().clock.TickCount() - startTick_;
}

bool PlaySession::FindGame() {
    for (int32_t pass = 0; pass < kMaxSearchPasses; ++pass) {
        if (pass > 0) desktop_.System().clock.Advance(kMonitorIntervalMs);
        if (screen_.FindGameArea()) {
            autoPlayOn = true;
            return true;
        }
    }
    return false;
}

PlayStep PlaySession::Step() {
    platform::FakeSystem& system = desktop_.System();
    const auto speed = static_cast<uint32_t>(Settings.PlaySpeed > 0 ? Settings.PlaySpeed : 1);
    system.clock.Advance(speed * kStepPerSpeedMs);

    PlayStep step;
    step.number = ++steps_;
    step.elapsedMs = Elapsed();
    step.seen = desktop_.Game().CurrentScene();
    lastPicture_ = desktop_.Picture();
    const int32_t handsBefore = desktop_.Game().HandsStarted();

    step.state = screen_.ReadTable();
    step.cards = TableCards;
    step.anchorKind = GameSearch.anchorKind;
    step.searching = !screen_.IsGameAreaFound();
    const bool gameEnded =
        IsShown(step.state, YellowButton) || IsShown(step.state, PlayAgainButton);
    if (!Settings.AlwaysPlayAgain && gameEnded) {
        // The normal end of a play time: AutoPlay switches itself off.
        autoPlayOn = false;
        step.autoPlayStopped = true;
    } else {
        step.advice = engine_.Advise(step.state);
        if (EngineBusy.load(std::memory_order_acquire)) {
            FinishWorkerStep();
        } else {
            screen_.ClickElements(step.advice);
        }
    }
    Judge(step);
    step.presses = desktop_.DeliverPresses();
    for (const WindowPress& press : step.presses) step.accepted += press.element >= 0 ? 1 : 0;
    step.after = desktop_.Game().CurrentScene();
    step.newHand = desktop_.Game().HandsStarted() != handsBefore;
    return step;
}

void PlaySession::FinishWorkerStep() {
    desktop_.System().clock.Advance(kWorkerPollMs);
    WaitForWorker();
    if (EngineBusy.load(std::memory_order_acquire)) return;
    screen_.ReadTable();
    if (EngineClickPoint.Load().IsValid() && autoPlayOn) {
        const Advice point{kEngineClickPointCode};
        screen_.ClickElements(point);
    }
}

void PlaySession::Judge(PlayStep& step) {
    const practice::Scene& scene = step.seen;
    const TableTruth natural = ExpectedReading(scene, Settings, NaturalAnchorKind(scene));
    step.truthState = natural.state;
    if (!step.autoPlayStopped) {
        step.truthAdvice = AdviceOnTruth(truthEngine_, natural);
        // Its worker shares the busy flag with the player's engine.
        WaitForWorker();
    }

    // A table that shows the yellow button may be read around the yellow bar instead.
    const bool kindAllowed =
        step.anchorKind == NaturalAnchorKind(scene) ||
        (step.anchorKind == AnchorKind::PanelAnchor && PanelAnchorAllowed(scene));
    const TableTruth expected = ExpectedReading(scene, Settings, step.anchorKind);
    step.misread = !step.searching && (!kindAllowed || step.state != expected.state ||
                                       !SameCards(step.cards, expected.cards));
    if (kindAllowed) step.truthState = expected.state;
}

}  // namespace solvane::cli
