#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_options_model.h"
#include "engine/engine_state.h"
#include "settings/settings.h"
#include "tests/settings/settings_fixture.h"

namespace solvane {
namespace {

// ---- Opening ----

struct OpeningCase {
    const char* name;
    int32_t playSpeed;
    int32_t playTime;
    int32_t shownSpeed;
    int32_t shownPlayTime;
};

class ProgramOptionsOpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ProgramOptionsOpeningTest, ShowsTheSettingsAndCorrectsAnOutOfRangeSpeedInPlace) {
    const OpeningCase& c = GetParam();
    SettingsValues settings;
    settings.PlaySpeed = c.playSpeed;
    settings.PlayTime = c.playTime;
    const ProgramOptionsModel model(settings);
    EXPECT_EQ(model.Values().playSpeed, c.shownSpeed);
    EXPECT_EQ(settings.PlaySpeed, c.shownSpeed) << "the setting itself is corrected";
    EXPECT_EQ(model.Values().playTime, c.shownPlayTime);
    EXPECT_EQ(settings.PlayTime, c.playTime) << "only the speed is corrected";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOptionsOpeningTest,
    ::testing::Values(OpeningCase{"Defaults", 7, 6, 7, 6},
                      OpeningCase{"FastestAndFirstItem", 1, 0, 1, 0},
                      OpeningCase{"SlowestAndFifthItem", 10, 4, 10, 4},
                      OpeningCase{"SpeedZeroBecomesSeven", 0, 6, 7, 6},
                      OpeningCase{"SpeedElevenBecomesSeven", 11, 6, 7, 6},
                      OpeningCase{"PlayTimePastTheListSelectsNothing", 7, 9, 7, kNoPlayTime},
                      OpeningCase{"NegativePlayTimeSelectsNothing", 7, -3, 7, kNoPlayTime}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ProgramOptionsModelTest, OpensWithEverySettingInItsControl) {
    SettingsValues settings;
    settings.PlaySpeed = 3;
    settings.AlwaysHint = false;
    settings.MinimizeToTray = true;
    settings.AlwaysOnTop = false;
    settings.AlwaysPlayAgain = false;
    settings.PlayTime = 6;
    settings.PlaySoundOnStart = true;
    settings.SoundFile = "D:\\chime.wav";
    settings.JoiningPlayer = false;
    const ProgramOptionsModel model(settings);
    const ProgramOptionsValues expected{.alwaysOnTop = false,
                                        .alwaysHint = false,
                                        .minimizeToTray = true,
                                        .alwaysPlayAgain = false,
                                        .playSoundOnStart = true,
                                        .soundFile = "D:\\chime.wav",
                                        .playSpeed = 3,
                                        .playTime = 6,
                                        .allowJoiningPlayer = false};
    EXPECT_EQ(model.Values(), expected);
    EXPECT_TRUE(model.SoundControlsEnabled());
    EXPECT_FALSE(model.PlayTimeListEnabled());
}

TEST(ProgramOptionsModelTest, SoundControlsAreDisabledRightAfterOpeningWithoutTheStartSound) {
    SettingsValues settings;
    ProgramOptionsModel model(settings);
    EXPECT_FALSE(model.SoundControlsEnabled());
    EXPECT_TRUE(model.PlayTimeListEnabled());

    ProgramOptionsValues controls = model.Values();
    controls.playSoundOnStart = true;
    model.Read(controls);
    EXPECT_TRUE(model.SoundControlsEnabled());
    controls.playSoundOnStart = false;
    model.Read(controls);
    EXPECT_FALSE(model.SoundControlsEnabled());
}

TEST(ProgramOptionsModelTest, GroupBoxShowsTheSpeedBetweenItsSpaces) {
    SettingsValues settings;
    EXPECT_EQ(ProgramOptionsModel(settings).PlaySpeedGroupText(), "Play Speed        7  ");
    EXPECT_EQ(PlaySpeedGroupText(10), "Play Speed        10  ");
    EXPECT_EQ(PlaySpeedGroupText(1), "Play Speed        1  ");
}

TEST(ProgramOptionsModelTest, PlayButtonPlaysTheTextBesideTheProgramAndNothingWhenEmpty) {
    struct Case {
        const char* text;
        const char* played;
    };
    const Case cases[] = {{"", ""},
                          {"Tellaro.wav", "E:\\P\\Tellaro.wav"},
                          {"sounds\\alert.wav", "E:\\P\\sounds\\alert.wav"},
                          {"D:\\x.wav", "D:\\x.wav"}};
    for (const Case& c : cases) {
        SettingsValues settings;
        settings.SoundFile = c.text;
        EXPECT_EQ(ProgramOptionsModel(settings).SoundPathToPlay("E:\\P"), c.played) << c.text;
    }
}

// ---- "Always play again" and the play-time list ----

TEST(ProgramOptionsModelTest, ClearingAlwaysPlayAgainSelectsNeverStopAndSettingItOnlyEnables) {
    SettingsValues settings;
    settings.PlayTime = 2;
    ProgramOptionsModel model(settings);
    ASSERT_TRUE(model.PlayTimeListEnabled());

    ProgramOptionsValues controls = model.Values();
    controls.alwaysPlayAgain = false;
    model.AlwaysPlayAgainClicked(controls);
    EXPECT_EQ(model.Values().playTime, kPlayTimeNeverStop);
    EXPECT_FALSE(model.PlayTimeListEnabled());

    // A disabled list still shows its item; setting the check again keeps it.
    controls = model.Values();
    controls.alwaysPlayAgain = true;
    model.AlwaysPlayAgainClicked(controls);
    EXPECT_EQ(model.Values().playTime, kPlayTimeNeverStop);
    EXPECT_TRUE(model.PlayTimeListEnabled());

    // Set again with another item chosen meanwhile: still only enables.
    controls = model.Values();
    controls.alwaysPlayAgain = false;
    controls.playTime = 3;
    model.Read(controls);
    controls.alwaysPlayAgain = true;
    model.AlwaysPlayAgainClicked(controls);
    EXPECT_EQ(model.Values().playTime, 3);
}

struct ChoiceCase {
    const char* name;
    bool alwaysPlayAgain;
    int32_t chosen;
};

class ProgramOptionsChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ProgramOptionsChoiceTest, EveryChoiceOfAPlayTimeSetsAlwaysPlayAgain) {
    SettingsValues settings;
    settings.AlwaysPlayAgain = GetParam().alwaysPlayAgain;
    ProgramOptionsModel model(settings);
    ProgramOptionsValues controls = model.Values();
    controls.playTime = GetParam().chosen;
    model.PlayTimeChosen(controls);
    EXPECT_TRUE(model.Values().alwaysPlayAgain);
    EXPECT_EQ(model.Values().playTime, GetParam().chosen);
    EXPECT_TRUE(model.PlayTimeListEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramOptionsChoiceTest,
                         ::testing::Values(ChoiceCase{"NeverStopWhileCleared", false, 6},
                                           ChoiceCase{"OneHourWhileCleared", false, 0},
                                           ChoiceCase{"EightHoursWhileSet", true, 3}),
                         [](const auto& c) { return std::string(c.param.name); });

// ---- Default ----

TEST(ProgramOptionsModelTest, DefaultShowsTheFreshFileValuesWithAllow) {
    SettingsValues settings;
    settings.PlaySpeed = 2;
    settings.AlwaysHint = false;
    settings.MinimizeToTray = true;
    settings.AlwaysOnTop = false;
    settings.PlayTime = 1;
    settings.PlaySoundOnStart = true;
    settings.SoundFile = "other.wav";
    settings.JoiningPlayer = false;
    const SettingsValues before = settings;
    ProgramOptionsModel model(settings);
    model.RestoreDefaults();
    const ProgramOptionsValues expected{.alwaysOnTop = true,
                                        .alwaysHint = true,
                                        .minimizeToTray = false,
                                        .alwaysPlayAgain = true,
                                        .playSoundOnStart = false,
                                        .soundFile = "Tellaro.wav",
                                        .playSpeed = 7,
                                        .playTime = kPlayTimeNeverStop,
                                        .allowJoiningPlayer = true};
    EXPECT_EQ(model.Values(), expected);
    EXPECT_EQ(model.PlaySpeedGroupText(), "Play Speed        7  ");
    EXPECT_FALSE(model.SoundControlsEnabled());
    EXPECT_TRUE(model.PlayTimeListEnabled());
    EXPECT_EQ(settings, before) << "nothing is stored before OK";
}

// ---- OK and Cancel ----

class ProgramOptionsSaveTest : public testing::ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Settings = SettingsValues{};
        OptionsChanged = false;
    }
    void TearDown() override {
        Settings = SettingsValues{};
        OptionsChanged = false;
        ProgramFolderTest::TearDown();
    }
};

TEST_F(ProgramOptionsSaveTest, OkWritesEveryKeyInTheFileOrderAndFlagsTheEngine) {
    Settings.MissingPlayer = false;
    ProgramOptionsModel model(Settings);
    ProgramOptionsValues controls = model.Values();
    controls.alwaysOnTop = false;
    controls.minimizeToTray = true;
    controls.playSoundOnStart = true;
    controls.soundFile = "sounds\\bell.wav";
    controls.playSpeed = 3;
    controls.playTime = 4;
    controls.allowJoiningPlayer = false;
    EXPECT_TRUE(model.Accept(controls, Settings));

    EXPECT_EQ(testing::ReadWholeFile(IniPath()),
              "[SPEED]\r\nPlaySpeed:=3\r\n"
              "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
              "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=4\r\nJoiningPlayer=0\r\n"
              "MissingPlayer=0\r\n"
              "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sounds\\bell.wav\r\n");
    EXPECT_TRUE(OptionsChanged);
    // Only JoiningPlayer changes in memory; the opener reloads the rest from the file.
    SettingsValues expected;
    expected.MissingPlayer = false;
    expected.JoiningPlayer = false;
    EXPECT_EQ(Settings, expected);

    LoadSettings();
    EXPECT_EQ(ProgramOptionsModel(Settings).Values(), controls) << "reopened after OK";
}

// Keeping unread pictures is written once the user turned it on, and then kept up to date; a
// file that never had it stays as the ten keys make it (the test above).
TEST_F(ProgramOptionsSaveTest, KeepingUnreadPicturesIsWrittenOnceTurnedOn) {
    ProgramOptionsValues controls = ProgramOptionsModel(Settings).Values();
    EXPECT_FALSE(controls.keepUnreadPictures);
    controls.keepUnreadPictures = true;
    EXPECT_TRUE(ProgramOptionsModel(Settings).Accept(controls, Settings));
    EXPECT_NE(testing::ReadWholeFile(IniPath()).find("\r\nKeepUnreadPictures:=1\r\n"),
              std::string::npos);
    LoadSettings();
    EXPECT_TRUE(Settings.KeepUnreadPictures);
    EXPECT_TRUE(ProgramOptionsModel(Settings).Values().keepUnreadPictures);

    controls.keepUnreadPictures = false;
    EXPECT_TRUE(ProgramOptionsModel(Settings).Accept(controls, Settings));
    LoadSettings();
    EXPECT_FALSE(Settings.KeepUnreadPictures);
    EXPECT_NE(testing::ReadWholeFile(IniPath()).find("\r\nKeepUnreadPictures:=0\r\n"),
              std::string::npos);
}

TEST_F(ProgramOptionsSaveTest, AStoredPlayTimeOutsideTheListIsSavedAsNoSelection) {
    Settings.PlayTime = 9;
    ProgramOptionsModel model(Settings);
    EXPECT_TRUE(model.Accept(model.Values(), Settings));
    EXPECT_NE(testing::ReadWholeFile(IniPath()).find("\r\nPlayTime:=-1\r\n"), std::string::npos);
}

TEST_F(ProgramOptionsSaveTest, AFailedWriteStillFlagsTheEngineAndSaysSo) {
    ProgramOptionsModel model(Settings);
    const CConfig unwritable((folder_ / "missing folder" / "Tellaro.ini").string());
    EXPECT_FALSE(model.Accept(model.Values(), Settings, unwritable));
    EXPECT_TRUE(OptionsChanged);
}

TEST_F(ProgramOptionsSaveTest, WithoutOkNothingIsStoredOrChanged) {
    Settings.PlayTime = 2;
    const SettingsValues before = Settings;
    {
        ProgramOptionsModel model(Settings);
        ProgramOptionsValues controls = model.Values();
        controls.alwaysPlayAgain = false;
        controls.allowJoiningPlayer = false;
        controls.playSpeed = 1;
        model.AlwaysPlayAgainClicked(controls);
        model.PlayTimeChosen(model.Values());
        model.RestoreDefaults();
    }
    EXPECT_EQ(Settings, before);
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    EXPECT_FALSE(OptionsChanged);
    EXPECT_EQ(ProgramOptionsModel(Settings).Values().playTime, 2) << "reopened after Cancel";
}

}  // namespace
}  // namespace solvane
