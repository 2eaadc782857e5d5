#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/debug_log.h"
#include "tests/base/capture_folder.h"

namespace solvane {
namespace {

const ::testing::Environment* const kLogFolder =
    ::testing::AddGlobalTestEnvironment(new testing::DebugLogFolder("solvane_debug_log_tests"));

// Each test runs in a fresh current folder of its own; the log stays where it was fixed.
using DebugLogTest = testing::InFreshFolder;

// Makes sure this process has made its first call, whichever test runs first.
void StartLog() {
    DebugLog("started");
    std::filesystem::remove(DebugLogPath());
}

// Must stay the first test of this program: only the first call of a process clears the file.
TEST_F(DebugLogTest, FirstCallOfTheProcessReplacesTheOldLogThenLinesAreAppended) {
    std::ofstream(DebugLogPath()) << "left over from the last run\n";
    DebugLog("case 0x%x: return 'new lett %d' ; %s", 0xa6ffbcb0u, 3, ",1,2,1,0,-1");
    DebugLog("%s", "second");
    DebugLog("plain");
    EXPECT_EQ(ReadText(DebugLogPath()),
              "case 0xa6ffbcb0: return 'new lett 3' ; ,1,2,1,0,-1\nsecond\nplain\n");
}

TEST_F(DebugLogTest, LaterCallsKeepWhatIsThere) {
    StartLog();
    std::ofstream(DebugLogPath()) << "kept\n";
    DebugLog("%d", 7);
    EXPECT_EQ(ReadText(DebugLogPath()), "kept\n7\n");
}

TEST_F(DebugLogTest, CutsAMessageLongerThanItsBuffer) {
    StartLog();
    const std::string huge(200000, 'x');
    DebugLog("%s%s", huge.c_str(), "tail");
    EXPECT_EQ(ReadText(DebugLogPath()), std::string(65535, 'x') + "\n");
}

TEST_F(DebugLogTest, SkipsALogItCannotOpen) {
    StartLog();
    std::filesystem::create_directory(DebugLogPath());
    DebugLog("nowhere to go");
    EXPECT_TRUE(std::filesystem::is_directory(DebugLogPath()));
    std::filesystem::remove(DebugLogPath());
}

// An open-file dialog may change the current folder during the run: the log, its name kept,
// stays in the folder where it began, and nothing is written to the new current folder.
TEST_F(DebugLogTest, StaysInItsFolderWhenTheCurrentFolderChanges) {
    StartLog();
    EXPECT_TRUE(DebugLogPath().is_absolute());
    EXPECT_EQ(DebugLogPath().filename(), kDebugLogFileName);
    DebugLog("before");
    std::filesystem::create_directory("elsewhere");
    std::filesystem::current_path("elsewhere");
    DebugLog("after");
    EXPECT_FALSE(std::filesystem::exists(kDebugLogFileName));
    EXPECT_EQ(ReadText(DebugLogPath()), "before\nafter\n");
}

}  // namespace
}  // namespace solvane
