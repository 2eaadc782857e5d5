#include "cli/play_session.h"

#include "cli/practice_truth.h"
#include "engine/engine_state.h"
#include "input/random.h"
#include "table/element_images.h"
#include "table/play_flags.h"
#include "table/reader_state.h"
#include "vision/vision_state.h"

namespace solvane::cli {

namespace {

constexpr uint32_t kMonitorPeriodMs = 500;
constexpr int32_t kMaxSearchPasses = 7;
// A step comes every PlaySpeed x 301 ms at most 3 s apart; a minute without one is a stall.
constexpr uint32_t kStepWaitLimitMs = 60000;

bool SameCards(const CardList& a, const CardList& b) {
    return !Engine::CardsDiffer(a, b);
}

bool ShowsGameEnd(const TableState& state) {
    return IsShown(state, YellowButton) || IsShown(state, PlayAgainButton);
}

}  // namespace

PlaySession::PlaySession(uint64_t seed, const SettingsValues& settings,
                         platform::Resources* resources, practice::Skin skin,
                         const DisplayScale& scale)
    : desktop_(seed, resources, skin, scale),
      host_(desktop_.System().clock),
      controller_(host_, engine_, screen_) {
    Settings = settings;
    ResetReaderState();
    screen_.SetDisplayScale(scale);
    SeedRandom(static_cast<uint32_t>(seed));
    startTick_ = desktop_.System().clock.TickCount();
    autoPlayOn = false;
    playHintMode = false;
    host_.Attach(controller_);
    host_.SetStepObserver(
        [this](const TableState& state, const Advice& advice) { Observe(state, advice); });
}

PlaySession::~PlaySession() {
    autoPlayOn = false;
    playHintMode = false;
    // A worker must not outlive the services it might read.
    WaitForEngineWorker();
    SnapshotBitmap = Image{};
}

uint32_t PlaySession::Elapsed() const {
    return desktop_.System().clock.TickCount() - startTick_;
}

bool PlaySession::StartAutoPlay() {
    controller_.InitState();
    controller_.StartTimers();
    const bool found = host_.RunUntil([this] { return screen_.IsGameAreaFound(); },
                                      kMonitorPeriodMs * kMaxSearchPasses);
    if (!found) return false;
    controller_.ToggleAutoPlay();
    return autoPlayOn;
}

std::optional<PlayStep> PlaySession::NextStep() {
    current_.reset();
    // A step has acted once the controller is ready for the next; one left to the engine's
    // worker acts in the wait that follows.
    const bool acted = host_.RunUntil(
        [this] { return (current_ && controller_.stepReady) || (!current_ && !autoPlayOn); },
        kStepWaitLimitMs);
    if (!acted || !current_) return std::nullopt;
    PlayStep step = std::move(*current_);
    current_.reset();
    step.autoPlayStopped = !autoPlayOn;
    // With AlwaysPlayAgain off the read leaves Play Again out; the game's screen still shows it.
    step.stoppedAtGameEnd = step.autoPlayStopped && step.advice.empty() &&
                            (ShowsGameEnd(step.state) || ShowsGameEnd(step.seen.shown));
    Judge(step);
    step.presses = desktop_.DeliverPresses();
    for (const WindowPress& press : step.presses) step.accepted += press.element >= 0 ? 1 : 0;
    step.after = desktop_.Game().CurrentScene();
    step.newHand = desktop_.Game().HandsStarted() != handsBefore_;
    return step;
}

void PlaySession::Observe(const TableState& state, const Advice& advice) {
    // The game takes the clicks only after the step, so it still shows what was read.
    PlayStep& step = current_.emplace();
    step.number = ++steps_;
    step.elapsedMs = Elapsed();
    step.seen = desktop_.Game().CurrentScene();
    handsBefore_ = desktop_.Game().HandsStarted();
    lastPicture_ = desktop_.Picture();
    step.state = state;
    step.cards = TableCards;
    step.anchorKind = GameSearch.anchorKind;
    step.searching = !screen_.IsGameAreaFound();
    step.advice = advice;
}

void PlaySession::Judge(PlayStep& step) {
    const practice::Scene& scene = step.seen;
    const TableTruth natural = ExpectedReading(scene, Settings, NaturalAnchorKind(scene));
    step.truthState = natural.state;
    if (!step.autoPlayStopped) {
        step.truthAdvice = AdviceOnTruth(truthEngine_, natural);
        // Its worker shares the busy flag with the player's engine.
        WaitForEngineWorker();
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
