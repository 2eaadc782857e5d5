#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/debug_log.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "settings_fixture.h"

namespace solvane {
namespace {

// The file a first save with the defaults creates.
const std::string kDefaultFile =
    "[SPEED]\r\nPlaySpeed:=7\r\n"
    "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
    "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nJoiningPlayer=1\r\nMissingPlayer=1\r\n"
    "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Tellaro.wav\r\n";

class SettingsFileTest : public testing::ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Settings = SettingsValues{};
    }
    void TearDown() override {
        Settings = SettingsValues{};
        ProgramFolderTest::TearDown();
    }
};

TEST_F(SettingsFileTest, NoFileMeansDefaultsAndNoFile) {
    Settings.PlaySpeed = 2;
    LoadSettings();
    EXPECT_EQ(Settings, SettingsValues{});
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

TEST_F(SettingsFileTest, FirstSaveWritesTheSectionsInOrder) {
    EXPECT_TRUE(SaveSettings(SettingsValues{}));
    EXPECT_EQ(testing::ReadWholeFile(IniPath()), kDefaultFile);
}

// A file that cannot be written: each write says so, and the debug log names the file and key.
TEST_F(SettingsFileTest, AFailedWriteIsReportedToTheCallerAndTheLog) {
    const std::string path = (folder_ / "no such folder" / "Tellaro.ini").string();
    const CConfig config(path);
    EXPECT_FALSE(config.WriteString("SOUND", "SoundFile:", "x.wav"));
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 3));
    EXPECT_NE(testing::ReadWholeFile(DebugLogPath())
                  .find("Settings not written: [SPEED] PlaySpeed: in " + path),
              std::string::npos);
    EXPECT_FALSE(SaveSettings(SettingsValues{}, config));
    // The ordinary file beside the program still takes every key.
    EXPECT_TRUE(CConfig().WriteInt("S", "a", 1));
}

TEST_F(SettingsFileTest, SaveReplacesValuesInPlaceAndLoadReadsThemBack) {
    testing::WriteWholeFile(IniPath(), kDefaultFile);
    SettingsValues changed;
    changed.PlaySpeed = 3;
    changed.AlwaysHint = false;
    changed.MinimizeToTray = true;
    changed.AlwaysOnTop = false;
    changed.AlwaysPlayAgain = false;
    changed.PlayTime = 6;
    changed.PlaySoundOnStart = true;
    changed.SoundFile = "D:\\sounds\\a b.wav";
    changed.JoiningPlayer = false;
    changed.MissingPlayer = false;
    SaveSettings(changed);
    EXPECT_EQ(testing::ReadWholeFile(IniPath()),
              "[SPEED]\r\nPlaySpeed:=3\r\n"
              "[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\nJoiningPlayer=0\r\n"
              "MissingPlayer=0\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=D:\\sounds\\a b.wav\r\n");
    LoadSettings();
    EXPECT_EQ(Settings, changed);
}

TEST_F(SettingsFileTest, NothingSelectedIsSavedAsMinusOne) {
    SettingsValues values;
    values.PlayTime = -1;
    SaveSettings(values);
    EXPECT_EQ(ReadSettings(CConfig()).PlayTime, -1);
}

struct LoadCase {
    const char* what;
    std::string file;
    std::function<void(SettingsValues&)> expect;  // changes from the defaults
};

class LoadSettingsTest : public SettingsFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSettingsTest, ReadsAndCorrects) {
    testing::WriteWholeFile(IniPath(), GetParam().file);
    SettingsValues expected;
    GetParam().expect(expected);
    LoadSettings();
    EXPECT_EQ(Settings, expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    ::testing::Values(
        LoadCase{"speed 0 corrected", "[SPEED]\nPlaySpeed:=0\n", [](SettingsValues&) {}},
        LoadCase{"speed 11 corrected", "[SPEED]\nPlaySpeed:=11\n", [](SettingsValues&) {}},
        LoadCase{"speed -3 corrected", "[SPEED]\nPlaySpeed:=-3\n", [](SettingsValues&) {}},
        LoadCase{"speed 1 kept", "[SPEED]\nPlaySpeed:=1\n",
                 [](SettingsValues& s) { s.PlaySpeed = 1; }},
        LoadCase{"speed 10 kept", "[SPEED]\nPlaySpeed:=10\n",
                 [](SettingsValues& s) { s.PlaySpeed = 10; }},
        LoadCase{"speed read from leading digits", "[SPEED]\nPlaySpeed:=3x\n",
                 [](SettingsValues& s) { s.PlaySpeed = 3; }},
        LoadCase{"key without colon not found", "[SPEED]\nPlaySpeed=3\n", [](SettingsValues&) {}},
        LoadCase{"limited play time forces play again",
                 "[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n",
                 [](SettingsValues& s) { s.PlayTime = 2; }},
        LoadCase{"negative play time forces play again",
                 "[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n",
                 [](SettingsValues& s) { s.PlayTime = -1; }},
        LoadCase{"never stop keeps play again off",
                 "[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n",
                 [](SettingsValues& s) { s.AlwaysPlayAgain = false; }},
        LoadCase{"play time beyond the list taken as it is",
                 "[AUTO-PLAY]\nPlayTime:=9\nAlwaysPlayAgain:=0\n",
                 [](SettingsValues& s) {
                     s.PlayTime = 9;
                     s.AlwaysPlayAgain = false;
                 }},
        LoadCase{"any non-zero is true, 0 is false",
                 "[GENERAL]\nMinimizeToTray:=-7\nAlwaysHint:=0\n[SOUND]\nPlaySoundOnStart2:=2\n",
                 [](SettingsValues& s) {
                     s.MinimizeToTray = true;
                     s.AlwaysHint = false;
                     s.PlaySoundOnStart = true;
                 }},
        LoadCase{"player keys have no colon", "[AUTO-PLAY]\nJoiningPlayer:=0\nMissingPlayer=0\n",
                 [](SettingsValues& s) { s.MissingPlayer = false; }},
        LoadCase{"names without case, spaces and quotes",
                 "[sound]\n  soundfile:  =  \"my sound.wav\"  \n[general]\nalwaysontop: = 0\n",
                 [](SettingsValues& s) {
                     s.SoundFile = "my sound.wav";
                     s.AlwaysOnTop = false;
                 }},
        LoadCase{"empty sound file stays empty", "[SOUND]\nSoundFile:=\n",
                 [](SettingsValues& s) { s.SoundFile = ""; }},
        LoadCase{"keys in the wrong section not found", "[GENERAL]\nPlaySpeed:=3\n",
                 [](SettingsValues&) {}},
        LoadCase{"a long sound path cut to the read buffer, never overrun",
                 "[SOUND]\nSoundFile:=C:\\" + std::string(40000, 's') + ".wav\n",
                 [](SettingsValues& s) { s.SoundFile = "C:\\" + std::string(32763, 's'); }},
        // The program has no test hook: a test section changes nothing, not even the play time.
        LoadCase{"a test section is no setting",
                 "[AUTO-PLAY]\nPlayTime:=3\n[Test]\nPlayTimeSeconds=20\n",
                 [](SettingsValues& s) { s.PlayTime = 3; }},
        LoadCase{"garbage gives defaults", std::string("\xff\xfe\0\x01[[[=\n]]]\n", 12),
                 [](SettingsValues&) {}}));

struct PathCase {
    std::string executable;
    std::string expected;
};

class ConfigPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ConfigPathTest, SettingsFileLiesBesideTheProgram) {
    settings::IniProfileFile profile(GetParam().executable);
    const platform::Services saved = platform::Current();
    platform::Services services;
    services.profile = &profile;
    platform::InstallServices(services);
    const std::string path = CConfig().Path();
    platform::InstallServices(saved);
    EXPECT_EQ(path, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Executables, ConfigPathTest,
    ::testing::Values(PathCase{"E:\\P\\Solvane.exe", "E:\\P\\Tellaro.ini"},
                      PathCase{"/opt/solvane/solvane-cli", "/opt/solvane/Tellaro.ini"},
                      PathCase{"C:\\Program Files\\S.v\\x", "C:\\Program Files\\S.v\\Tellaro.ini"},
                      PathCase{"Solvane.exe", "Tellaro.ini"}, PathCase{"", "Tellaro.ini"},
                      PathCase{"E:\\" + std::string(400, 'd') + "\\Solvane.exe",
                               "E:\\" + std::string(400, 'd') + "\\Tellaro.ini"}));

TEST(ConfigWithoutProfileTest, ReadsDefaultsAndWritesNothing) {
    const platform::Services saved = platform::Current();
    platform::InstallServices(platform::Services{});
    const CConfig config;
    EXPECT_EQ(config.Path(), "Tellaro.ini");
    EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", 7), 7);
    EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "x.wav"), "x.wav");
    EXPECT_FALSE(config.WriteInt("SPEED", "PlaySpeed:", 3));
    EXPECT_EQ(ReadSettings(config), SettingsValues{});
    platform::InstallServices(saved);
}

TEST_F(SettingsFileTest, WriteIntUsesDecimal) {
    const CConfig config(IniPathText());
    config.WriteInt("S", "a", -2147483647 - 1);
    config.WriteInt("S", "b", 0);
    EXPECT_EQ(testing::ReadWholeFile(IniPath()), "[S]\r\na=-2147483648\r\nb=0\r\n");
}

}  // namespace
}  // namespace solvane
