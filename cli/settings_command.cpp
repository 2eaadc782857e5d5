#include <cstdio>
#include <string>

#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "platform/platform.h"
#include "settings/settings.h"

namespace solvane::cli {

namespace {

void PrintLine(const char* name, const std::string& value) {
    std::printf("%s=%s\n", name, value.c_str());
}

void PrintNumber(const char* name, int32_t value) {
    PrintLine(name, std::to_string(value));
}

void PrintFlag(const char* name, bool value) {
    PrintLine(name, value ? "1" : "0");
}

// One name=value line per setting, in the order they are loaded.
void PrintSettings(const SettingsValues& s) {
    PrintNumber("PlaySpeed", s.PlaySpeed);
    PrintFlag("AlwaysHint", s.AlwaysHint);
    PrintFlag("MinimizeToTray", s.MinimizeToTray);
    PrintFlag("AlwaysOnTop", s.AlwaysOnTop);
    PrintFlag("AlwaysPlayAgain", s.AlwaysPlayAgain);
    PrintNumber("PlayTime", s.PlayTime);
    PrintFlag("PlaySoundOnStart", s.PlaySoundOnStart);
    PrintLine("SoundFile", s.SoundFile);
    PrintFlag("JoiningPlayer", s.JoiningPlayer);
    PrintFlag("MissingPlayer", s.MissingPlayer);
}

int RunSettings(const Args& args) {
    if (args.empty()) {
        PrintSettings(SettingsValues{});
        return 0;
    }
    if (args.size() != 2 || args[0] != "--ini") return Fail("usage: settings [--ini FILE]");
    // A missing file is no error: like the program, it then runs with the defaults.
    PrintSettings(LoadSettingsFrom(std::string(args[1])));
    return 0;
}

const CommandRegistration kRegistration{
    {"settings", &RunSettings,
     "settings [--ini FILE]   (the ten settings as loaded from FILE, or the defaults)"}};

}  // namespace

}  // namespace solvane::cli
