#include "app/menu_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace solvane {
namespace {

struct CommandCase {
    int32_t id;
    MenuAction action;
    std::string lobbyAddress;  // empty when the command opens no lobby page
};

TEST(MenuCommands, EveryMenuItemReachesItsAction) {
    const CommandCase cases[] = {
        {32771, MenuAction::kProgramOptions, ""},
        {32772, MenuAction::kRequestAFeature, ""},
        {32792, MenuAction::kTeach, ""},
        {32778, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?rule=nolimit"},
        {32779, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?rule=limit"},
        {32782, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?tab=Fun"},
        {32783, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?tab=Low"},
        {32784, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?tab=Middle"},
        {32785, MenuAction::kOpenLobby, "https://www.pogo.com/games/no-limit?tab=High"},
        {32774, MenuAction::kAbout, ""},
        {32775, MenuAction::kWebsite, ""},
        {32781, MenuAction::kInstructions, ""},
        {32777, MenuAction::kBugReport, ""},
        {32789, MenuAction::kRestore, ""},
        {32791, MenuAction::kProgramOptions, ""},
        {57665, MenuAction::kExit, ""},
        {32786, MenuAction::kNothing, ""},
        {32787, MenuAction::kNothing, ""},
        {1011, MenuAction::kNothing, ""},
        // The play buttons and unknown ids are not menu commands.
        {1003, MenuAction::kUnknown, ""},
        {32773, MenuAction::kUnknown, ""},
        {0, MenuAction::kUnknown, ""},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.id);
        const MenuCommand command = CommandOf(c.id);
        EXPECT_EQ(command.action, c.action);
        if (c.action == MenuAction::kOpenLobby) {
            EXPECT_EQ(LobbyPageAddress(command.lobbyQuery), c.lobbyAddress);
        } else {
            EXPECT_TRUE(command.lobbyQuery.empty());
        }
    }
}

}  // namespace
}  // namespace solvane
