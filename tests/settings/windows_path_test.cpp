#include <gtest/gtest.h>

#include <string>

#include "settings/program_paths.h"
#include "settings/windows_path.h"
#include "settings_fixture.h"

namespace solvane {
namespace {

using settings::WindowsPathParts;

struct SplitCase {
    std::string path;
    WindowsPathParts expected;
};

class SplitWindowsPathTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWindowsPathTest, SplitsLikeTheRuntime) {
    const WindowsPathParts parts = settings::SplitWindowsPath(GetParam().path);
    const WindowsPathParts& e = GetParam().expected;
    EXPECT_EQ(parts.drive, e.drive) << GetParam().path;
    EXPECT_EQ(parts.directory, e.directory) << GetParam().path;
    EXPECT_EQ(parts.name, e.name) << GetParam().path;
    EXPECT_EQ(parts.extension, e.extension) << GetParam().path;
    // Joining the parts gives the path back.
    EXPECT_EQ(settings::JoinWindowsPath(parts), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitWindowsPathTest,
    ::testing::Values(SplitCase{"D:\\x.wav", {"D:", "\\", "x", ".wav"}},
                      SplitCase{"sounds\\alert.wav", {"", "sounds\\", "alert", ".wav"}},
                      SplitCase{"a/b\\c.tar.gz", {"", "a/b\\", "c.tar", ".gz"}},
                      SplitCase{"dir.d\\file", {"", "dir.d\\", "file", ""}},
                      SplitCase{"noext", {"", "", "noext", ""}},
                      SplitCase{".wav", {"", "", "", ".wav"}},
                      SplitCase{"D:x.wav", {"D:", "", "x", ".wav"}},
                      SplitCase{"C:", {"C:", "", "", ""}}, SplitCase{"", {"", "", "", ""}},
                      SplitCase{"\\\\server\\share\\x.wav",
                                {"", "\\\\server\\share\\", "x", ".wav"}},
                      SplitCase{"E:\\P\\", {"E:", "\\P\\", "", ""}}));

TEST(JoinWindowsPathTest, AddsTheSeparatorAndDotThatAreMissing) {
    EXPECT_EQ(settings::JoinWindowsPath({"E:", "\\P", "a", "wav"}), "E:\\P\\a.wav");
    EXPECT_EQ(settings::JoinWindowsPath({"E", "", "a", ""}), "E:a");
}

struct FullPathCase {
    std::string folder;
    std::string fileName;
    std::string expected;
};

class MakeFullPathTest : public ::testing::TestWithParam<FullPathCase> {};

TEST_P(MakeFullPathTest, PlacesNamesWithoutADriveInTheFolder) {
    EXPECT_EQ(MakeFullPath(GetParam().folder, GetParam().fileName), GetParam().expected);
}

const std::string kLongFolder = "E:\\" + std::string(300, 'f');

INSTANTIATE_TEST_SUITE_P(
    Paths, MakeFullPathTest,
    ::testing::Values(FullPathCase{"E:\\P", "sounds\\alert.wav", "E:\\P\\sounds\\alert.wav"},
                      FullPathCase{"E:\\P", "Tellaro.wav", "E:\\P\\Tellaro.wav"},
                      FullPathCase{"E:\\P", "D:\\x.wav", "D:\\x.wav"},
                      FullPathCase{"E:\\P", "D:x.wav", "D:x.wav"},
                      FullPathCase{"E:\\P\\", "Tellaro.wav", "E:\\P\\Tellaro.wav"},
                      FullPathCase{"E:/P/Q/", "a.wav", "E:\\P\\Q\\a.wav"},
                      FullPathCase{"E:\\\\P\\\\\\Q", "a.wav", "E:\\P\\Q\\a.wav"},
                      FullPathCase{"E:\\P", "s/a.wav", "E:\\P\\s/a.wav"},
                      FullPathCase{"E:\\P", "\\root\\a.wav", "E:\\P\\\\root\\a.wav"},
                      FullPathCase{"E:\\P", "noext", "E:\\P\\noext"},
                      FullPathCase{"", "a.wav", "\\a.wav"},
                      FullPathCase{"/home/u/prog", "a.wav", "\\home\\u\\prog\\a.wav"},
                      FullPathCase{kLongFolder, "sounds\\" + std::string(300, 'n') + ".wav",
                                   kLongFolder + "\\sounds\\" + std::string(300, 'n') + ".wav"}));

TEST(FolderOfPathTest, CutsAtTheLastSeparator) {
    EXPECT_EQ(settings::FolderOfPath("E:\\P\\Solvane.exe"), "E:\\P");
    EXPECT_EQ(settings::FolderOfPath("/opt/p/solvane"), "/opt/p");
    EXPECT_EQ(settings::FolderOfPath("E:\\a/b\\c"), "E:\\a/b");
    EXPECT_EQ(settings::FolderOfPath("Solvane.exe"), "");
}

using ProgramFolderTest = testing::ProgramFolderTest;

TEST_F(ProgramFolderTest, IsTheExecutablesFolder) {
    EXPECT_EQ(ProgramFolder(), folder_.string());
    platform::Services none;
    platform::InstallServices(none);
    EXPECT_EQ(ProgramFolder(), "");
}

}  // namespace
}  // namespace solvane
