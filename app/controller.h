#pragma once

// The controller behind the main window: it watches the game, asks the engine for advice, shows
// it and, in AutoPlay, clicks the game's buttons. It has no thread: everything happens in
// OnTimer and in the handlers of the AutoPlay, Show Hint and Play Hint buttons, each tick one
// short step that re-arms its timer where the step repeats. Table reading, decisions and output
// belong to GameScreen, Engine and the host.

#include <cstdint>
#include <string>

#include "app/controller_host.h"
#include "base/geometry.h"
#include "engine/engine.h"
#include "engine/table_state.h"
#include "table/game_screen.h"

namespace solvane {

class Controller {
  public:
    // Host, engine and game screen belong to the main window and outlive the controller.
    Controller(ControllerHost& host, Engine& engine, GameScreen& gameScreen);
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // ---- Start-up ----
    // The clock stays hidden, no step waits, and label 2 reads "Games: 0".
    void InitState();
    // Arms the monitor (104, 500 ms) and the clock delay (108, 60 s).
    void StartTimers();

    // ---- Window events ----
    // Runs the step of timer id; false for an id the controller does not own. Either way the
    // window passes the message on to its default processing afterwards.
    bool OnTimer(uint32_t id);
    // The AutoPlay button; also how the controller stops AutoPlay itself.
    void ToggleAutoPlay();
    // The Show Hint button.
    void OnShowHint();
    // The Play Hint button: AutoPlay for one move. It ends once the move was pressed, or gives up
    // and says so (EndPlayHintWhenDone); a press held back is tried again at the next step.
    void OnPlayHint();
    // A minimise request of the main window: with MinimizeToTray set, hide to the tray shortly
    // after the window has minimised.
    void OnMinimizeRequest();

    // ---- Steps ----
    // Arms or stops the play-time timer 106 from PlayTime.
    void ArmPlayTimeTimer();
    // One look at the game while its area is known, and the activity label.
    void MonitorStep();
    // One AutoPlay move: read, advise, click, or leave the work to the engine's worker.
    void AutoPlayStep();
    // Counts a game end once after a game was seen running in the foreground.
    void UpdateGameStats(const TableState& state);

    // ---- State (UI thread; autoPlayOn and playHintMode are process-wide, table/play_flags.h) --
    uint32_t playHintStartTick = 0;
    bool stepReady = true;
    bool clockEnabled = false;
    // Local date-time as days since 30 December 1899; 0 until AutoPlay is first switched on.
    double autoPlayStartTime = 0.0;
    bool foregroundGracePending = false;
    Point holdPosition;
    uint32_t holdStartTick = 0;
    int32_t gamesPlayed = 0;
    bool gameRunningSeen = true;

  private:
    // Timer steps.
    void OnTrayTimer();
    void OnMonitorTimer();
    void OnAutoPlayTimer();
    void OnPlayTimeTimer();
    void OnClockTimer();
    void OnClockDelayTimer();
    void OnForegroundTimer();
    void OnHintWaitTimer();
    void OnAutoPlayWaitTimer();

    // After a step of Play Hint: it ends once its move was pressed; with no move advised for
    // 3 s, or its move held back for 10 s, it gives up and says so.
    void EndPlayHintWhenDone(bool pressed, bool advised);
    // Ends Play Hint without a move: the debug log says why and after how long, and label 0
    // shows the label text for kNoticeMs, in place of the monitor's.
    void GiveUpPlayHint(const char* label, const char* reason, uint32_t waitedMs);

    // The user-activity check of an AutoPlay tick: holding the primary button still for 3 s
    // (anywhere but on the AutoPlay button) stops AutoPlay.
    void CheckUserActivity();
    // The period of an AutoPlay step: PlaySpeed x 301 ms.
    static uint32_t StepPeriodMs();
    // Whether the support library's report window is open.
    static bool IsReportWindowOpen();
    // A monitor pass that found the game window but no game area: after a minute of that the
    // user is offered, once a run, to teach Solvane the game's look, and with KeepUnreadPictures
    // one picture of the stretch is kept.
    void NoteGameAreaMissing();
    // A pass found the game area (or lost the window): the stretch ends, and the offer with it.
    void EndGameAreaMissing();
    // After a read: cards no deal can show are kept as a picture, at most one a minute.
    void NoteImpossibleCards();
    void KeepUnreadPicture(const char* why);
    bool areaMissing_ = false;
    uint32_t areaMissingSinceTick_ = 0;
    bool stretchPictureKept_ = false;
    bool teachOffered_ = false;
    bool teachOfferShown_ = false;
    bool impossibleCardsKept_ = false;
    uint32_t impossibleCardsTick_ = 0;
    // Whether holdStartTick has been set by a timer 105 tick yet.
    bool holdStartSet_ = false;
    // A give-up of Play Hint holds label 0 from noticeTick_ on.
    bool noticeShown_ = false;
    uint32_t noticeTick_ = 0;

    ControllerHost& host_;
    Engine& engine_;
    GameScreen& gameScreen_;
};

// Milliseconds of the play-time timer for a PlayTime index 0 to 5; 0 for "Never Stop" (6) and
// for any other value.
uint32_t PlayTimePeriodMs(int32_t playTime);

// A span of days as "%H:%M:%S" of a time of day, rounded to the second; hours wrap after 24.
std::string FormatClock(double days);

}  // namespace solvane
