#include "settings/settings.h"

namespace solvane {

SettingsValues Settings;

namespace {

const std::string kSpeed = "SPEED";
const std::string kGeneral = "GENERAL";
const std::string kAutoPlay = "AUTO-PLAY";
const std::string kSound = "SOUND";

const std::string kKeepUnreadPicturesKey = "KeepUnreadPictures:";

constexpr int32_t kFallbackPlaySpeed = 7;
constexpr int32_t kNeverStop = 6;

bool GetBool(const CConfig& config, const std::string& section, const std::string& key,
             bool defaultValue) {
    return config.GetInt(section, key, defaultValue ? 1 : 0) != 0;
}

bool WriteBool(const CConfig& config, const std::string& section, const std::string& key,
               bool value) {
    return config.WriteInt(section, key, value ? 1 : 0);
}

}  // namespace

SettingsValues ReadSettings(const CConfig& config) {
    const SettingsValues defaults;
    SettingsValues s;
    s.PlaySpeed = config.GetInt(kSpeed, "PlaySpeed:", defaults.PlaySpeed);
    s.AlwaysHint = GetBool(config, kGeneral, "AlwaysHint:", defaults.AlwaysHint);
    s.MinimizeToTray = GetBool(config, kGeneral, "MinimizeToTray:", defaults.MinimizeToTray);
    s.AlwaysOnTop = GetBool(config, kGeneral, "AlwaysOnTop:", defaults.AlwaysOnTop);
    s.AlwaysPlayAgain = GetBool(config, kAutoPlay, "AlwaysPlayAgain:", defaults.AlwaysPlayAgain);
    s.PlayTime = config.GetInt(kAutoPlay, "PlayTime:", defaults.PlayTime);
    s.PlaySoundOnStart = GetBool(config, kSound, "PlaySoundOnStart2:", defaults.PlaySoundOnStart);
    s.SoundFile = config.GetString(kSound, "SoundFile:", defaults.SoundFile);
    s.JoiningPlayer = GetBool(config, kAutoPlay, "JoiningPlayer", defaults.JoiningPlayer);
    s.MissingPlayer = GetBool(config, kAutoPlay, "MissingPlayer", defaults.MissingPlayer);
    s.KeepUnreadPictures =
        GetBool(config, kGeneral, kKeepUnreadPicturesKey, defaults.KeepUnreadPictures);

    if (s.PlaySpeed < 1 || s.PlaySpeed > 10) s.PlaySpeed = kFallbackPlaySpeed;
    // A limited play time ends at a game's end, so the next game must be started.
    if (s.PlayTime < kNeverStop && !s.AlwaysPlayAgain) s.AlwaysPlayAgain = true;
    return s;
}

void LoadSettings() {
    Settings = ReadSettings(CConfig());
}

bool SaveSettings(const SettingsValues& values, const CConfig& config) {
    // Every key is tried, whatever became of the one before.
    bool written = config.WriteInt(kSpeed, "PlaySpeed:", values.PlaySpeed);
    written = WriteBool(config, kGeneral, "AlwaysHint:", values.AlwaysHint) && written;
    written = WriteBool(config, kGeneral, "MinimizeToTray:", values.MinimizeToTray) && written;
    written = WriteBool(config, kGeneral, "AlwaysOnTop:", values.AlwaysOnTop) && written;
    written = WriteBool(config, kAutoPlay, "AlwaysPlayAgain:", values.AlwaysPlayAgain) && written;
    written = config.WriteInt(kAutoPlay, "PlayTime:", values.PlayTime) && written;
    written = WriteBool(config, kSound, "PlaySoundOnStart2:", values.PlaySoundOnStart) && written;
    written = config.WriteString(kSound, "SoundFile:", values.SoundFile) && written;
    written = WriteBool(config, kAutoPlay, "JoiningPlayer", values.JoiningPlayer) && written;
    written = WriteBool(config, kAutoPlay, "MissingPlayer", values.MissingPlayer) && written;
    return written;
}

bool SaveKeepUnreadPictures(bool keep, const CConfig& config) {
    return WriteBool(config, kGeneral, kKeepUnreadPicturesKey, keep);
}

bool SaveSettings(const SettingsValues& values) {
    return SaveSettings(values, CConfig());
}

}  // namespace solvane
