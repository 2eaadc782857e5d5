#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/ini_profile_file.h"
#include "settings_fixture.h"

namespace solvane::settings {
namespace {

using IniProfileFileTest = testing::ProgramFolderTest;

TEST_F(IniProfileFileTest, MissingFileGivesDefaultsAndIsNotCreatedByReads) {
    IniProfileFile profile;
    EXPECT_EQ(profile.GetInt(IniPathText(), "SPEED", "PlaySpeed:", 7), 7);
    EXPECT_EQ(profile.GetString(IniPathText(), "SOUND", "SoundFile:", "Tellaro.wav"),
              "Tellaro.wav");
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(IniProfileFileTest, IntegerReadsFallBackOnlyWhenNothingIsThere) {
    testing::WriteWholeFile(IniPath(),
                            "[S]\r\nempty=\r\nquoted=\"\"\r\nbare\r\nword=abc\r\nsigned=-3\r\n"
                            "long=" +
                                std::string(29, '0') + "5\r\n");
    IniProfileFile profile;
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "empty", 42), 42);
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "quoted", 42), 42);
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "bare", 42), 42);
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "word", 42), 0);
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "signed", 42), -3);
    // Only the first 29 characters reach the number.
    EXPECT_EQ(profile.GetInt(IniPathText(), "S", "long", 42), 0);
}

TEST_F(IniProfileFileTest, StringReadsStripQuotesFromValuesAndDefaults) {
    testing::WriteWholeFile(IniPath(), "[S]\r\nq= \"a b\" \r\nempty=\r\nbare\r\n");
    IniProfileFile profile;
    EXPECT_EQ(profile.GetString(IniPathText(), "S", "q", "d"), "a b");
    EXPECT_EQ(profile.GetString(IniPathText(), "S", "empty", "d"), "");
    EXPECT_EQ(profile.GetString(IniPathText(), "S", "bare", "d"), "d");
    EXPECT_EQ(profile.GetString(IniPathText(), "S", "none", "'d x'  "), "d x");
}

TEST_F(IniProfileFileTest, WritesCreateReplaceAndAppend) {
    IniProfileFile profile;
    EXPECT_TRUE(profile.WriteString(IniPathText(), "A", "k", "1"));
    EXPECT_TRUE(profile.WriteString(IniPathText(), "B", "k", "2"));
    EXPECT_TRUE(profile.WriteString(IniPathText(), "a", "K", "3"));
    EXPECT_TRUE(profile.WriteString(IniPathText(), "A", "j", "4"));
    EXPECT_EQ(testing::ReadWholeFile(IniPath()), "[A]\r\nk=3\r\nj=4\r\n[B]\r\nk=2\r\n");
    EXPECT_EQ(profile.GetInt(IniPathText(), "a", "k", 0), 3);
}

TEST_F(IniProfileFileTest, UnchangedValueLeavesTheFileAlone) {
    const std::string original = "; kept as typed\n[A]\nk = 1\n";
    testing::WriteWholeFile(IniPath(), original);
    IniProfileFile profile;
    EXPECT_TRUE(profile.WriteString(IniPathText(), "A", "k", "1"));
    EXPECT_EQ(testing::ReadWholeFile(IniPath()), original);
}

TEST_F(IniProfileFileTest, WriteIntoAMissingFolderFails) {
    IniProfileFile profile;
    const std::string path = (folder_ / "no such folder" / "Tellaro.ini").string();
    EXPECT_FALSE(profile.WriteString(path, "A", "k", "1"));
    EXPECT_EQ(profile.GetInt(path, "A", "k", 9), 9);
}

TEST_F(IniProfileFileTest, APathThatCannotBeReadGivesDefaultsAndTakesNoWrite) {
    // A folder where the file should be: it exists but reads fail, as an unreadable file would.
    std::filesystem::create_directory(IniPath());
    IniProfileFile profile;
    EXPECT_EQ(profile.GetInt(IniPathText(), "A", "k", 9), 9);
    EXPECT_EQ(profile.GetString(IniPathText(), "A", "k", "d"), "d");
    EXPECT_FALSE(profile.WriteString(IniPathText(), "A", "k", "1"));
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

}  // namespace
}  // namespace solvane::settings
