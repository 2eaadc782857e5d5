// The bug report's text: what it says when facts are missing, how it names the game window, and
// the helpers that cut the debug log and the one-line fields.

#include "corvala/bug_report_text.h"

#include <gtest/gtest.h>

namespace solvane::corvala {
namespace {

TEST(LastLines, KeepsTheLastLinesWhateverTheLineEnds) {
    struct Case {
        const char* text;
        std::size_t count;
        const char* expected;
    };
    const Case cases[] = {
        {"a\nb\nc\n", 2, "b\nc"},
        {"a\r\nb\r\nc", 2, "b\nc"},
        {"a\rb\rc\r\n", 1, "c"},
        {"a\nb", 5, "a\nb"},
        {"a\n\nb", 2, "\nb"},
        {"\nb", 2, "\nb"},
        {"", 3, ""},
        {"a\nb", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LastLines(c.text, c.count), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(OneLine, CutsLongTextsWithoutSplittingACharacterAndBlanksControls) {
    EXPECT_EQ(OneLine("tab\there\r\nnext", 100), "tab here  next");
    EXPECT_EQ(OneLine("abcdef", 3), "abc...");
    // "\xC3\xA9" is one character; a cut after its first byte steps back before it.
    EXPECT_EQ(OneLine("ab\xC3\xA9z", 3), "ab...");
    EXPECT_EQ(OneLine(std::string(5000, 'x')).size(), kMaxFieldLength + 3);
}

TEST(BugReportText, SaysWhatIsMissing) {
    BugReportFacts facts;
    const std::string text = BugReportText(facts);
    EXPECT_NE(text.find("Game window: no game window selected"), std::string::npos) << text;
    EXPECT_NE(text.find("Last table state read: none yet"), std::string::npos) << text;
    EXPECT_NE(text.find("Settings (Tellaro.ini): no settings file"), std::string::npos) << text;
    EXPECT_NE(text.find("DebugLog.txt): no debug log"), std::string::npos) << text;
    EXPECT_NE(text.find("Main window: not found"), std::string::npos) << text;
    EXPECT_NE(text.find("Unread pictures kept: 0 (in the folder \"unread pictures\""),
              std::string::npos)
        << text;
}

TEST(BugReportText, NamesTheGameWindowAndCarriesTheFiles) {
    BugReportFacts facts;
    facts.openedFrom = "hlpmenu";
    facts.mainWindowTitle = "Solvane 1.5 - Pogo version";
    facts.screenWidth = 1920;
    facts.screenHeight = 1080;
    facts.dpiX = facts.dpiY = 120;
    facts.gameWindow = GameWindowFacts{true, "Chrome_WidgetWin_1", "Poker\nPogo", 848, 600};
    facts.lastTableState = "X.X.......................";
    facts.settingsText = "[SPEED]\r\nPlaySpeed:=7\r\n";
    facts.debugLogTail = "first\nlast";
    facts.unreadPictures = 3;
    const std::string text = BugReportText(facts);
    for (const char* expected :
         {"Opened from: hlpmenu\n", "Main window: \"Solvane 1.5 - Pogo version\"\n",
          "Screen: 1920 x 1080 pixels, 120 x 120 dots per inch\n",
          "Game window: class \"Chrome_WidgetWin_1\", title \"Poker Pogo\", client area 848 x "
          "600\n",
          "Last table state read: \"X.X.......................\"\n",
          "Unread pictures kept: 3 (in the folder \"unread pictures\" beside the program)\n",
          "Settings (Tellaro.ini):\n[SPEED]\nPlaySpeed:=7\n", "DebugLog.txt):\nfirst\nlast\n"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
    }

    facts.gameWindow->open = false;
    EXPECT_NE(BugReportText(facts).find("Game window: the selected game window is no longer open"),
              std::string::npos);
}

TEST(FullReport, PutsTheUsersWordsFirst) {
    EXPECT_EQ(FullReport("It stopped.\r\n\r\n", "Solvane bug report\n"),
              "What happened, in the user's words:\nIt stopped.\n\nSolvane bug report\n");
    EXPECT_EQ(FullReport("  \r\n", "R"),
              "What happened, in the user's words:\n(nothing written)\n\nR");
}

}  // namespace
}  // namespace solvane::corvala
