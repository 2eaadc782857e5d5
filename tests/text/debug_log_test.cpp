#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "input/debug_log.h"
#include "tests/text/capture_folder.h"

namespace solvane {
namespace {

using DebugLogTest = testing::InFreshFolder;

// Makes sure this process has made its first call, whichever test runs first.
void StartLog() {
    DebugLog("started");
    std::filesystem::remove(kDebugLogFileName);
}

// Must stay the first test of this program: only the first call of a process clears the file.
TEST_F(DebugLogTest, FirstCallOfTheProcessReplacesTheOldLogThenLinesAreAppended) {
    std::ofstream(kDebugLogFileName) << "left over from the last run\n";
    DebugLog("case 0x%x: return 'new lett %d' ; %s", 0xa6ffbcb0u, 3, ",1,2,1,0,-1");
    DebugLog("%s", "second");
    DebugLog("plain");
    EXPECT_EQ(ReadText(kDebugLogFileName),
              "case 0xa6ffbcb0: return 'new lett 3' ; ,1,2,1,0,-1\nsecond\nplain\n");
}

TEST_F(DebugLogTest, LaterCallsKeepWhatIsThere) {
    StartLog();
    std::ofstream(kDebugLogFileName) << "kept\n";
    DebugLog("%d", 7);
    EXPECT_EQ(ReadText(kDebugLogFileName), "kept\n7\n");
}

TEST_F(DebugLogTest, CutsAMessageLongerThanItsBuffer) {
    const std::string huge(200000, 'x');
    DebugLog("%s%s", huge.c_str(), "tail");
    EXPECT_EQ(ReadText(kDebugLogFileName), std::string(65535, 'x') + "\n");
}

TEST_F(DebugLogTest, SkipsALogItCannotOpen) {
    StartLog();
    std::filesystem::create_directory(kDebugLogFileName);
    DebugLog("nowhere to go");
    EXPECT_TRUE(std::filesystem::is_directory(kDebugLogFileName));
}

}  // namespace
}  // namespace solvane
