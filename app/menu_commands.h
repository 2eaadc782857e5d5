#pragma once

// What each command of the main window's menu bar and tray menu does, and the addresses of the
// pages some of them open. The window carries the actions out; this is only the table.

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

enum class MenuAction {
    kUnknown,         // not a menu command
    kNothing,         // bound to a handler that does nothing
    kProgramOptions,  // the options dialog, from the menu bar or the tray
    kTeach,           // the window that teaches the reader the game's look
    kRequestAFeature,
    kOpenLobby,
    kAbout,
    kWebsite,
    kInstructions,
    kBugReport,
    kRestore,
    kExit,
};

struct MenuCommand {
    MenuAction action = MenuAction::kUnknown;
    // The lobby page's query, for kOpenLobby.
    std::string_view lobbyQuery;
};

MenuCommand CommandOf(int32_t id);

// The game service's lobby page with this query.
std::string LobbyPageAddress(std::string_view query);

// The text handed to the support library's bug report by the Help menu.
inline constexpr char kBugReportSource[] = "hlpmenu";

}  // namespace solvane
