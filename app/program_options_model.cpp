#include "app/program_options_model.h"

#include <cstdio>

#include "engine/engine_state.h"
#include "settings/program_paths.h"

namespace solvane {

namespace {

bool IsPlaySpeed(int32_t speed) {
    return speed >= kFastestPlaySpeed && speed <= kSlowestPlaySpeed;
}

bool IsPlayTimeItem(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(kPlayTimeItems.size());
}

// The controls as they show these settings; the play speed must already be in range.
ProgramOptionsValues ValuesOf(const SettingsValues& settings) {
    ProgramOptionsValues values;
    values.alwaysHint = settings.AlwaysHint;
    values.minimizeToTray = settings.MinimizeToTray;
    values.alwaysOnTop = settings.AlwaysOnTop;
    values.alwaysPlayAgain = settings.AlwaysPlayAgain;
    // The list cannot show an index it does not hold; it then shows nothing.
    values.playTime = IsPlayTimeItem(settings.PlayTime) ? settings.PlayTime : kNoPlayTime;
    values.playSoundOnStart = settings.PlaySoundOnStart;
    values.soundFile = settings.SoundFile;
    values.playSpeed = settings.PlaySpeed;
    values.allowJoiningPlayer = settings.JoiningPlayer;
    values.keepUnreadPictures = settings.KeepUnreadPictures;
    return values;
}

}  // namespace

std::string PlaySpeedGroupText(int32_t playSpeed) {
    char text[48] = {};
    std::snprintf(text, sizeof(text), "Play Speed        %d  ", static_cast<int>(playSpeed));
    return text;
}

ProgramOptionsModel::ProgramOptionsModel(SettingsValues& settings) {
    if (!IsPlaySpeed(settings.PlaySpeed)) settings.PlaySpeed = kDefaultPlaySpeed;
    values_ = ValuesOf(settings);
}

std::string ProgramOptionsModel::SoundPathToPlay(std::string_view programFolder) const {
    if (values_.soundFile.empty()) return {};
    return MakeFullPath(programFolder, values_.soundFile);
}

void ProgramOptionsModel::AlwaysPlayAgainClicked(const ProgramOptionsValues& controls) {
    const bool wasSet = values_.alwaysPlayAgain;
    values_ = controls;
    if (wasSet && !values_.alwaysPlayAgain) values_.playTime = kPlayTimeNeverStop;
}

void ProgramOptionsModel::PlayTimeChosen(const ProgramOptionsValues& controls) {
    values_ = controls;
    values_.alwaysPlayAgain = true;
}

void ProgramOptionsModel::RestoreDefaults() {
    values_ = ValuesOf(SettingsValues{});
}

bool ProgramOptionsModel::Accept(const ProgramOptionsValues& controls, SettingsValues& settings,
                                 const CConfig& config) {
    settings.JoiningPlayer = controls.allowJoiningPlayer;
    values_ = controls;
    SettingsValues saved = settings;
    saved.PlaySpeed = values_.playSpeed;
    saved.AlwaysHint = values_.alwaysHint;
    saved.MinimizeToTray = values_.minimizeToTray;
    saved.AlwaysOnTop = values_.alwaysOnTop;
    saved.AlwaysPlayAgain = values_.alwaysPlayAgain;
    saved.PlayTime = values_.playTime;
    saved.PlaySoundOnStart = values_.playSoundOnStart;
    saved.SoundFile = values_.soundFile;
    bool written = SaveSettings(saved, config);
    // Written once the user has turned it on, so that a file never touched by it stays as the
    // ten keys always made it.
    if (values_.keepUnreadPictures || settings.KeepUnreadPictures) {
        written = SaveKeepUnreadPictures(values_.keepUnreadPictures, config) && written;
    }
    // The next advice is computed afresh even when the table has not changed.
    OptionsChanged.store(true);
    return written;
}

bool ProgramOptionsModel::Accept(const ProgramOptionsValues& controls, SettingsValues& settings) {
    return Accept(controls, settings, CConfig());
}

}  // namespace solvane
