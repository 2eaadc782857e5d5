#include "app/controller.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "base/debug_log.h"
#include "corvala/corvala.h"
#include "engine/engine_state.h"
#include "input/mouse.h"
#include "input/points.h"
#include "platform/clock.h"
#include "platform/input_device.h"
#include "platform/window_system.h"
#include "settings/program_paths.h"
#include "settings/settings.h"
#include "table/game_search_state.h"
#include "table/play_flags.h"
#include "table/unread_pictures.h"

namespace solvane {

namespace {

constexpr uint32_t kMonitorPeriodMs = 500;
constexpr uint32_t kFirstStepMs = 500;
constexpr uint32_t kStepPerSpeedMs = 301;
constexpr uint32_t kClockPeriodMs = 1000;
constexpr uint32_t kClockDelayMs = 60000;
constexpr uint32_t kForegroundPeriodMs = 500;
constexpr uint32_t kForegroundGraceMs = 3000;
constexpr uint32_t kWorkerPollMs = 20;
constexpr uint32_t kTrayDelayMs = 100;
// Play Hint gives up when the engine has advised no move within this time.
constexpr uint32_t kPlayHintNoMoveMs = 3000;
// Play Hint gives up when its move could not be pressed within this time. The press checks hold
// a press back for at most kPressAnswerWaitMs; at the slowest speed this still gives four steps.
constexpr uint32_t kPlayHintPressLimitMs = 10000;
// A give-up's words stay in the activity label this long before the monitor's take their place.
constexpr uint32_t kNoticeMs = 10000;
// How long a game window may show no game area before Solvane offers to learn its look, and
// the least time between two kept pictures of impossible cards.
constexpr uint32_t kUnreadGameMs = 60000;
constexpr char kTeachOfferText[] = "Not recognised? Options: Teach Solvane";
// Holding the primary button still this long stops AutoPlay.
constexpr uint32_t kHoldStopMs = 3000;
// The hold's drag allowance and the cursor's lift are distances of the user's hand and of the
// screen, not of the game's page: they stay the same at every display scale.
constexpr float kHoldDragPixels = 15.0F;
constexpr int32_t kCursorLiftPixels = 25;
constexpr int32_t kNeverStop = 6;

// Runs an action on every way out of a scope, a thrown step included.
template <typename Action>
class OnScopeExit {
  public:
    explicit OnScopeExit(Action action) : action_(std::move(action)) {}
    OnScopeExit(const OnScopeExit&) = delete;
    OnScopeExit& operator=(const OnScopeExit&) = delete;
    ~OnScopeExit() { action_(); }

  private:
    Action action_;
};

bool WorkerBusy() {
    return EngineBusy.load(std::memory_order_acquire);
}

// A position past the end of the state counts as not shown, so that a state that is not a full
// read never raises inside a timer or button handler.
bool Shows(const TableState& state, int32_t pos) {
    return static_cast<size_t>(pos) < state.size() && state[static_cast<size_t>(pos)] == 'X';
}

bool ShowsGameEnd(const TableState& state) {
    return Shows(state, YellowButton) || Shows(state, PlayAgainButton);
}

// The engine raises on a state too short to read; a full read never is.
Advice AdviseOn(Engine& engine, const TableState& state) {
    if (state.size() < static_cast<size_t>(kTableStateLength)) return {};
    return engine.Advise(state);
}

// Moves the cursor up from where the user left it, off the AutoPlay button, so that holding
// the button afterwards is not taken for a hold on it.
void LiftCursor() {
    platform::InputDevice* const input = platform::Current().input;
    Point cursor;
    if (input == nullptr || !input->CursorPosition(cursor)) return;
    MoveMouseTo({cursor.x, cursor.y - kCursorLiftPixels});
}

}  // namespace

uint32_t PlayTimePeriodMs(int32_t playTime) {
    static constexpr uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
    if (playTime < 0 || playTime >= kNeverStop) return 0;
    return kHours[playTime] * 3600000U;
}

std::string FormatClock(double days) {
    constexpr int64_t kSecondsPerDay = 86400;
    const int64_t seconds = std::llround(std::fabs(days) * kSecondsPerDay) % kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

Controller::Controller(ControllerHost& host, Engine& engine, GameScreen& gameScreen)
    : host_(host), engine_(engine), gameScreen_(gameScreen) {}

// ---- Start-up ----

void Controller::InitState() {
    clockEnabled = false;
    stepReady = true;
    host_.SetLabelText(kGamesLabel, "Games: 0");
}

void Controller::StartTimers() {
    host_.ArmTimer(kMonitorTimer, kMonitorPeriodMs);
    host_.ArmTimer(kClockDelayTimer, kClockDelayMs);
}

// ---- Window events ----

bool Controller::OnTimer(uint32_t id) {
    switch (id) {
        case kTrayTimer:
            OnTrayTimer();
            return true;
        case kMonitorTimer:
            OnMonitorTimer();
            return true;
        case kAutoPlayTimer:
            OnAutoPlayTimer();
            return true;
        case kPlayTimeTimer:
            OnPlayTimeTimer();
            return true;
        case kClockTimer:
            OnClockTimer();
            return true;
        case kClockDelayTimer:
            OnClockDelayTimer();
            return true;
        case kForegroundTimer:
            OnForegroundTimer();
            return true;
        case kHintWaitTimer:
            OnHintWaitTimer();
            return true;
        case kAutoPlayWaitTimer:
            OnAutoPlayWaitTimer();
            return true;
        default:
            return false;
    }
}

void Controller::ToggleAutoPlay() {
    if (!autoPlayOn && !gameScreen_.FindGameArea()) return;
    autoPlayOn = !autoPlayOn;
    DebugLog(autoPlayOn ? "AutoPlay on" : "AutoPlay off");
    if (autoPlayOn && !playHintMode) LiftCursor();
    if (!autoPlayOn) playHintMode = false;

    if (autoPlayOn) {
        noticeShown_ = false;
        host_.ArmTimer(kAutoPlayTimer, kFirstStepMs);
        ArmPlayTimeTimer();
        autoPlayStartTime = host_.LocalDateTime();
        host_.ArmTimer(kClockTimer, kClockPeriodMs);
    } else {
        host_.StopTimer(kAutoPlayTimer);
        host_.StopTimer(kPlayTimeTimer);
        host_.StopTimer(kClockTimer);
    }
    // A limited play time starts over with every switch.
    if (Settings.PlayTime < kNeverStop && !Settings.AlwaysPlayAgain) {
        Settings.AlwaysPlayAgain = true;
    }
    if (autoPlayOn) {
        if (!gameScreen_.IsGameForeground()) gameScreen_.BringGameToFront();
        host_.ArmTimer(kForegroundTimer, kForegroundPeriodMs);
    } else {
        host_.StopTimer(kForegroundTimer);
    }
    host_.UpdateAutoPlayButton(autoPlayOn);
}

void Controller::OnShowHint() {
    if (!gameScreen_.IsGameAreaFound() || autoPlayOn || !stepReady) return;
    noticeShown_ = false;
    const TableState state = gameScreen_.ReadTable();
    host_.SetHintTableState(state);
    UpdateGameStats(state);
    const Advice advice = AdviseOn(engine_, state);
    if (WorkerBusy()) {
        host_.ArmTimer(kHintWaitTimer, kWorkerPollMs);
    } else {
        host_.SetHintAdvice(advice);
    }
}

void Controller::OnPlayHint() {
    if (!gameScreen_.IsGameAreaFound() || autoPlayOn || !stepReady) return;
    playHintStartTick = platform::TickNow();
    playHintMode = true;
    ToggleAutoPlay();
    // The area can be lost between the test above and the toggle's own search; a mode left set
    // would turn the next AutoPlay into a single move.
    if (!autoPlayOn) playHintMode = false;
}

void Controller::OnMinimizeRequest() {
    if (Settings.MinimizeToTray) host_.ArmTimer(kTrayTimer, kTrayDelayMs);
}

// ---- Steps ----

void Controller::ArmPlayTimeTimer() {
    if (Settings.PlayTime == kNeverStop) {
        host_.StopTimer(kPlayTimeTimer);
        return;
    }
    const uint32_t period = PlayTimePeriodMs(Settings.PlayTime);
    if (period != 0) host_.ArmTimer(kPlayTimeTimer, period);
}

void Controller::MonitorStep() {
    if (!autoPlayOn) {
        const TableState state = gameScreen_.ReadTable();
        NoteImpossibleCards();
        UpdateGameStats(state);
        host_.SetHintTableState(state);
        if (Settings.AlwaysHint) host_.SetHintAdvice(AdviseOn(engine_, state));
    }
    if (noticeShown_ && platform::TickNow() - noticeTick_ < kNoticeMs) return;
    noticeShown_ = false;
    const char* const activity = WorkerBusy() ? "Thinking..."
                                 : autoPlayOn ? "Playing..."
                                              : "Monitoring game...";
    host_.SetLabelText(kActivityLabel, activity);
}

void Controller::AutoPlayStep() {
    const TableState state = gameScreen_.ReadTable();
    NoteImpossibleCards();
    UpdateGameStats(state);
    host_.SetHintTableState(state);
    // With AlwaysPlayAgain off the read no longer looks for Play Again, so an end screen that
    // shows only that button is asked for separately.
    if (!Settings.AlwaysPlayAgain && (ShowsGameEnd(state) || gameScreen_.PlayAgainOnSnapshot())) {
        host_.OnAutoPlayStep(state, {});
        DebugLog("AutoPlay stopped: the game ended and Play Again is not to be pressed");
        ToggleAutoPlay();
        return;
    }
    stepReady = false;
    const Advice advice = AdviseOn(engine_, state);
    host_.OnAutoPlayStep(state, advice);
    if (WorkerBusy()) {
        host_.ArmTimer(kAutoPlayWaitTimer, kWorkerPollMs);
        return;
    }
    const bool pressed = gameScreen_.ClickElements(advice);
    stepReady = true;
    if (playHintMode) EndPlayHintWhenDone(pressed, !advice.empty());
}

void Controller::EndPlayHintWhenDone(bool pressed, bool advised) {
    if (pressed) {
        ToggleAutoPlay();
        return;
    }
    const uint32_t waited = platform::TickNow() - playHintStartTick;
    if (!advised && waited >= kPlayHintNoMoveMs) {
        GiveUpPlayHint("Play Hint: no move", "the engine advised no move", waited);
    } else if (advised && waited >= kPlayHintPressLimitMs) {
        // The press checks or the input held every press back; the press checks log why.
        GiveUpPlayHint("Play Hint: no press", "its move could not be pressed", waited);
    }
}

void Controller::GiveUpPlayHint(const char* label, const char* reason, uint32_t waitedMs) {
    DebugLog("Play Hint gave up after %u ms: %s", static_cast<unsigned>(waitedMs), reason);
    ToggleAutoPlay();
    host_.SetLabelText(kActivityLabel, label);
    noticeShown_ = true;
    noticeTick_ = platform::TickNow();
}

void Controller::UpdateGameStats(const TableState& state) {
    if (ShowsGameEnd(state)) {
        if (!gameRunningSeen) return;
        gameRunningSeen = false;
        if (!GameSearch.PanelOnLeft) ++gamesPlayed;
        char text[32];
        std::snprintf(text, sizeof text, "Games: %d", gamesPlayed);
        host_.SetLabelText(kGamesLabel, text);
    } else if (gameScreen_.IsGameForeground()) {
        gameRunningSeen = true;
    }
}

// ---- Timer steps ----

void Controller::OnTrayTimer() {
    host_.StopTimer(kTrayTimer);
    host_.HideToTray();
}

void Controller::OnMonitorTimer() {
    host_.StopTimer(kMonitorTimer);
    // A pass that fails must not end the monitoring for good.
    const OnScopeExit rearm([this] { host_.ArmTimer(kMonitorTimer, kMonitorPeriodMs); });
    if (!IsReportWindowOpen()) {
        if (gameScreen_.IsGameAreaFound() || gameScreen_.FindGameArea()) {
            EndGameAreaMissing();
            MonitorStep();
        } else if (!gameScreen_.HasGameWindow()) {
            EndGameAreaMissing();
            host_.SetLabelText(kActivityLabel, "Game Not Found");
        } else if (!gameScreen_.IsGameAreaFound()) {
            host_.SetLabelText(kActivityLabel, GameSearch.ZoomResetPending
                                                   ? "searching for game area"
                                                   : "Searching for game area");
            NoteGameAreaMissing();
        }
    }
}

void Controller::NoteGameAreaMissing() {
    const uint32_t now = platform::TickNow();
    if (!areaMissing_) {
        areaMissing_ = true;
        areaMissingSinceTick_ = now;
        stretchPictureKept_ = false;
        return;
    }
    if (now - areaMissingSinceTick_ < kUnreadGameMs) return;
    if (!teachOffered_) {
        teachOffered_ = true;
        teachOfferShown_ = true;
        host_.SetLabelText(kTeachOfferLabel, kTeachOfferText);
        DebugLog("A game window without a game area for a minute: offered to teach its look");
    }
    if (Settings.KeepUnreadPictures && !stretchPictureKept_) {
        stretchPictureKept_ = true;
        KeepUnreadPicture("a game window without a game area for a minute");
    }
}

void Controller::EndGameAreaMissing() {
    areaMissing_ = false;
    if (!teachOfferShown_) return;
    teachOfferShown_ = false;
    host_.SetLabelText(kTeachOfferLabel, "");
}

void Controller::NoteImpossibleCards() {
    if (!Settings.KeepUnreadPictures || !CardsThatCannotBe(TableCards)) return;
    const uint32_t now = platform::TickNow();
    if (impossibleCardsKept_ && now - impossibleCardsTick_ < kUnreadGameMs) return;
    impossibleCardsKept_ = true;
    impossibleCardsTick_ = now;
    KeepUnreadPicture("cards that cannot be");
}

void Controller::KeepUnreadPicture(const char* why) {
    const std::string folder = ProgramFolder();
    // Without the program's folder the picture would land wherever the process stands.
    if (folder.empty()) return;
    UnreadPictures pictures(std::filesystem::path(folder) / kUnreadPictureFolder);
    if (pictures.Keep(gameScreen_.CaptureWholeWindow())) {
        DebugLog("Kept a picture the reader could not use (%s)", why);
    } else {
        DebugLog("Could not keep a picture the reader could not use (%s): %s", why,
                 pictures.Error().c_str());
    }
}

void Controller::OnAutoPlayTimer() {
    host_.StopTimer(kAutoPlayTimer);
    // A step that fails leaves AutoPlay running on, not on with no step ever to come.
    const OnScopeExit rearm([this] {
        if (autoPlayOn) host_.ArmTimer(kAutoPlayTimer, StepPeriodMs());
    });
    if (stepReady) AutoPlayStep();
    // Only ever a stop: with AutoPlay already off the toggle would search for a game to start.
    if (!gameScreen_.HasGameWindow() && autoPlayOn) {
        DebugLog("AutoPlay stopped: the game window is gone");
        ToggleAutoPlay();
    }
    CheckUserActivity();
}

void Controller::CheckUserActivity() {
    const uint32_t now = platform::TickNow();
    if (!holdStartSet_) {
        holdStartTick = now;
        holdStartSet_ = true;
    }
    if (!IsUserButtonDown(false) || !autoPlayOn) {
        holdStartTick = now;
        return;
    }
    Point cursor;
    platform::InputDevice* const input = platform::Current().input;
    if (input != nullptr) input->CursorPosition(cursor);
    if (PointDistance(cursor.x, cursor.y, holdPosition.x, holdPosition.y) > kHoldDragPixels) {
        holdPosition = cursor;
        holdStartTick = now;
    }
    if (now - holdStartTick >= kHoldStopMs && !host_.IsAutoPlayButtonAt(cursor)) {
        DebugLog("AutoPlay stopped: the mouse button was held at %d, %d", cursor.x, cursor.y);
        ToggleAutoPlay();
    }
}

void Controller::OnPlayTimeTimer() {
    host_.StopTimer(kPlayTimeTimer);
    Settings.AlwaysPlayAgain = false;
}

void Controller::OnClockTimer() {
    if (!clockEnabled) return;
    host_.SetLabelText(kClockLabel, FormatClock(host_.LocalDateTime() - autoPlayStartTime));
}

void Controller::OnClockDelayTimer() {
    host_.StopTimer(kClockDelayTimer);
    clockEnabled = true;
}

void Controller::OnForegroundTimer() {
    host_.StopTimer(kForegroundTimer);
    if (gameScreen_.IsGameForeground() || IsUserButtonDown(false)) {
        host_.ArmTimer(kForegroundTimer, kForegroundPeriodMs);
    } else if (!foregroundGracePending) {
        foregroundGracePending = true;
        host_.ArmTimer(kForegroundTimer, kForegroundGraceMs);
    } else {
        gameScreen_.BringGameToFront();
        foregroundGracePending = false;
        host_.ArmTimer(kForegroundTimer, kForegroundPeriodMs);
    }
}

void Controller::OnHintWaitTimer() {
    if (WorkerBusy()) return;
    host_.StopTimer(kHintWaitTimer);
    const TableState state = gameScreen_.ReadTable();
    if (EngineClickPoint.Load().IsValid()) {
        host_.SetHintTableState(state);
        host_.SetHintAdvice(Advice{kEngineClickPointCode});
    }
}

void Controller::OnAutoPlayWaitTimer() {
    if (WorkerBusy()) return;
    host_.StopTimer(kAutoPlayWaitTimer);
    gameScreen_.ReadTable();
    if (EngineClickPoint.Load().IsValid()) {
        const bool pressed = autoPlayOn && gameScreen_.ClickElements(Advice{kEngineClickPointCode});
        if (playHintMode) EndPlayHintWhenDone(pressed, true);
    }
    stepReady = true;
    if (autoPlayOn) host_.ArmTimer(kAutoPlayTimer, StepPeriodMs());
}

// ---- Helpers ----

uint32_t Controller::StepPeriodMs() {
    return static_cast<uint32_t>(Settings.PlaySpeed) * kStepPerSpeedMs;
}

bool Controller::IsReportWindowOpen() {
    const platform::WindowSystem* const windows = platform::Current().windows;
    if (windows == nullptr) return false;
    return windows->FindTopLevelWindow(corvala::kReportWindowClass, corvala::kReportWindowTitle) !=
           platform::WindowHandle::None;
}

}  // namespace solvane
