#pragma once

// What the "Program options" dialog holds and decides: its values, taken from the settings and
// written back on OK, and which controls are enabled. The window only copies these values to its
// controls and back; every rule of the dialog lives here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/config.h"
#include "settings/settings.h"

namespace solvane {

// The play-time list, in the order of the stored PlayTime index.
inline constexpr std::array<const char*, 7> kPlayTimeItems = {
    "1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};
inline constexpr int32_t kPlayTimeNeverStop = 6;
// The list's answer when no item is selected.
inline constexpr int32_t kNoPlayTime = -1;

// The slider's range; a PlaySpeed outside it is shown, and corrected, as kDefaultPlaySpeed.
inline constexpr int32_t kSlowestPlaySpeed = 10;
inline constexpr int32_t kFastestPlaySpeed = 1;
inline constexpr int32_t kDefaultPlaySpeed = 7;

// The values of the dialog's controls.
struct ProgramOptionsValues {
    bool alwaysOnTop = false;
    bool alwaysHint = false;
    bool minimizeToTray = false;
    bool alwaysPlayAgain = false;
    bool playSoundOnStart = false;
    std::string soundFile;
    int32_t playSpeed = kDefaultPlaySpeed;  // the slider's position
    int32_t playTime = kNoPlayTime;         // the selected item
    bool allowJoiningPlayer = false;        // "Allow" checked, else "Deny"
    bool keepUnreadPictures = false;

    friend bool operator==(const ProgramOptionsValues&, const ProgramOptionsValues&) = default;
};

// The text of the "Play Speed" group box for a slider position.
std::string PlaySpeedGroupText(int32_t playSpeed);

class ProgramOptionsModel {
  public:
    // The dialog opened over settings. An out-of-range PlaySpeed is set to kDefaultPlaySpeed in
    // settings itself, not only in the dialog; a PlayTime outside the list selects nothing.
    explicit ProgramOptionsModel(SettingsValues& settings);

    const ProgramOptionsValues& Values() const { return values_; }
    std::string PlaySpeedGroupText() const {
        return solvane::PlaySpeedGroupText(values_.playSpeed);
    }
    // The sound file's edit and its play and browse buttons.
    bool SoundControlsEnabled() const { return values_.playSoundOnStart; }
    bool PlayTimeListEnabled() const { return values_.alwaysPlayAgain; }
    // The file the play button plays: the sound file text taken relative to the program's folder;
    // empty when the text is empty, and then nothing is played.
    std::string SoundPathToPlay(std::string_view programFolder) const;

    // Each handler takes the values read from the controls at that moment; afterwards Values()
    // is what the controls must show.

    // Any control whose change needs no rule: checks, the sound file text, the slider.
    void Read(const ProgramOptionsValues& controls) { values_ = controls; }
    // "Always play again" clicked: clearing it stops the play time at "Never Stop".
    void AlwaysPlayAgainClicked(const ProgramOptionsValues& controls);
    // A play time chosen in the list, "Never Stop" included: playing on needs "Always play
    // again".
    void PlayTimeChosen(const ProgramOptionsValues& controls);
    // "Default": the values of a fresh settings file, with "Allow". Nothing is stored.
    void RestoreDefaults();

    // OK: JoiningPlayer in settings takes "Allow" at once, then every key is written from the
    // controls (MissingPlayer and JoiningPlayer from settings) and the engine is told the options
    // changed. The other settings in memory stay as they are until the opener reloads them. True
    // when every key was written.
    bool Accept(const ProgramOptionsValues& controls, SettingsValues& settings,
                const CConfig& config);
    // Accept with the settings file beside the program.
    bool Accept(const ProgramOptionsValues& controls, SettingsValues& settings);

  private:
    ProgramOptionsValues values_;
};

}  // namespace solvane
