#include "app/menu_commands.h"

#include "app/resource.h"

namespace solvane {

namespace {

constexpr std::string_view kLobbyPage = "https://www.pogo.com/games/no-limit";

struct CommandEntry {
    int32_t id;
    MenuCommand command;
};

constexpr CommandEntry kCommands[] = {
    {ID_OPTIONS_PROGRAM, {MenuAction::kProgramOptions, {}}},
    {ID_OPTIONS_REQUEST_FEATURE, {MenuAction::kRequestAFeature, {}}},
    {ID_OPTIONS_TEACH, {MenuAction::kTeach, {}}},
    {ID_ROOMS_NO_LIMIT, {MenuAction::kOpenLobby, "rule=nolimit"}},
    {ID_ROOMS_LIMIT, {MenuAction::kOpenLobby, "rule=limit"}},
    {ID_ROOMS_FUN, {MenuAction::kOpenLobby, "tab=Fun"}},
    {ID_ROOMS_LOW, {MenuAction::kOpenLobby, "tab=Low"}},
    {ID_ROOMS_MIDDLE, {MenuAction::kOpenLobby, "tab=Middle"}},
    {ID_ROOMS_HIGH, {MenuAction::kOpenLobby, "tab=High"}},
    {ID_HELP_ABOUT, {MenuAction::kAbout, {}}},
    {ID_HELP_WEBSITE, {MenuAction::kWebsite, {}}},
    {ID_HELP_INSTRUCTIONS, {MenuAction::kInstructions, {}}},
    {ID_HELP_BUG_REPORT, {MenuAction::kBugReport, {}}},
    {ID_TRAY_RESTORE, {MenuAction::kRestore, {}}},
    {ID_TRAY_OPTIONS, {MenuAction::kProgramOptions, {}}},
    {ID_APP_EXIT, {MenuAction::kExit, {}}},
    {ID_UNUSED_32786, {MenuAction::kNothing, {}}},
    {ID_UNUSED_32787, {MenuAction::kNothing, {}}},
    {IDC_TEST, {MenuAction::kNothing, {}}},
};

}  // namespace

MenuCommand CommandOf(int32_t id) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.id == id) return entry.command;
    }
    return {};
}

std::string LobbyPageAddress(std::string_view query) {
    std::string address(kLobbyPage);
    address.append("?").append(query);
    return address;
}

}  // namespace solvane
