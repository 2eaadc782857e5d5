// Calibration on the practice table's dusk skin: the built-in pictures cannot read it; pictures
// and glyphs cut from four dusk shots read new dusk scenes as the truth.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/bmp_file.h"
#include "calibration/glyph_calibration.h"
#include "calibration/template_calibration.h"
#include "cli/practice_truth.h"
#include "platform/fake/directory_resources.h"
#include "table/calibration_files.h"
#include "table/scaled_template_resources.h"
#include "table/template_scales.h"
#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "vision/active_glyph_table.h"
#include "vision/glyph_art.h"
#include "vision/glyph_match.h"
#include "vision/glyph_table.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace solvane::testing {
namespace {

using practice::Scene;
namespace fs = std::filesystem;

constexpr int32_t kShotCount = 4;
constexpr uint64_t kFirstNewScene = 5000;
constexpr uint64_t kNewSceneCount = 200;

const fs::path kBuiltInTemplates = SOLVANE_SOURCE_DIR "/res/bitmaps";

Scene ShotScene(int32_t number, practice::Skin skin = practice::Skin::Dusk) {
    const fs::path path = fs::path(SOLVANE_SOURCE_DIR "/tests/cli/dusk") /
                          ("shot" + std::to_string(number) + ".scene");
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    Scene scene;
    std::string error;
    EXPECT_TRUE(practice::ParseScene(text.str(), scene, error)) << path << ": " << error;
    scene.skin = skin;
    return scene;
}

Scene SkinnedScene(uint64_t seed, practice::Skin skin) {
    Scene scene = practice::RandomScene(seed);
    scene.skin = skin;
    return scene;
}

Scene DuskScene(uint64_t seed) {
    return SkinnedScene(seed, practice::Skin::Dusk);
}

std::string CardsText(const CardList& cards) {
    std::string out;
    for (const card& c : cards) out += std::string{c.rank, c.suit, ' '};
    return out;
}

CardLabels LabelsOf(const Scene& scene) {
    CardLabels labels;
    for (size_t i = 0; i < labels.size(); ++i) labels[i] = practice::CardText(scene.cards[i]);
    return labels;
}

// Whether a read of the scene is the truth: the area, the anchor kind, the elements, the cards.
bool ReadsAsTruth(const Scene& scene, const PictureReading& reading, std::string& why) {
    if (scene.kind == practice::SceneKind::NoGame) {
        why = reading.areaFound ? "a game found on a window without one" : "";
        return !reading.areaFound;
    }
    if (!reading.areaFound) {
        why = "no game area";
        return false;
    }
    const bool kindOk = reading.kind == cli::NaturalAnchorKind(scene) ||
                        (reading.kind == AnchorKind::PanelAnchor && cli::PanelAnchorAllowed(scene));
    const cli::TableTruth truth = cli::ExpectedReading(scene, SettingsValues{}, reading.kind);
    why = "state " + reading.state + " want " + truth.state + ", cards " +
          CardsText(reading.cards) + "want " + CardsText(truth.cards);
    return kindOk && reading.state == truth.state &&
           CardsText(reading.cards) == CardsText(truth.cards);
}

// Calibrates from the four shots in the skin, each at its true anchor: templates into
// folder/templates, glyphs into folder/glyphs.txt. Answers the number of problems reported.
size_t CalibrateFromShots(practice::Skin skin, const fs::path& folder,
                          const DisplayScale& scale = DisplayScale()) {
    fs::remove_all(folder);
    fs::create_directories(folder / "templates");
    size_t problems = 0;
    for (int32_t number = 1; number <= kShotCount; ++number) {
        const Scene scene = practice::ScaledScene(ShotScene(number, skin), scale);
        const Image shot = practice::RenderScene(scene);
        const TemplateCalibration cut =
            CalibrateTemplates(shot, practice::TableAnchor(scene), AnchorKind::TableAnchor,
                               practice::ShownState(scene), folder / "templates", scale);
        problems += cut.problems.size();
        PictureReader reader(shot, {}, nullptr);
        SnapshotBitmap = shot;
        TextRecog recog;
        recog.Init(reader.Window(), 0, 0, GLYPHSET_RANK);
        std::vector<std::string> glyphProblems;
        const auto glyphs = CutCardGlyphs(recog, practice::TableAnchor(scene), scene.scale,
                                          LabelsOf(scene), glyphProblems);
        AddGlyphsToFile(folder / "glyphs.txt", glyphs, scene.scale, glyphProblems);
        problems += glyphProblems.size();
    }
    return problems;
}

// How many of the new scenes in the skin read as the truth with these templates and glyphs.
int32_t TruthfulReads(platform::Resources& resources, uint64_t count, practice::Skin skin,
                      std::string& firstMiss, const DisplayScale& scale = DisplayScale()) {
    int32_t truthful = 0;
    for (uint64_t seed = kFirstNewScene; seed < kFirstNewScene + count; ++seed) {
        const Scene scene = practice::ScaledScene(SkinnedScene(seed, skin), scale);
        PictureReadOptions options;
        options.scale = scale;
        PictureReader reader(practice::RenderScene(scene), options, &resources);
        std::string why;
        if (ReadsAsTruth(scene, reader.Read(), why)) {
            ++truthful;
        } else if (firstMiss.empty()) {
            firstMiss =
                "seed " + std::to_string(seed) + ": " + why + "\n" + practice::FormatScene(scene);
        }
    }
    return truthful;
}

class DuskCalibrationTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = fs::temp_directory_path() / ("solvane-dusk-" + std::to_string(::getpid()));
        problems_ = CalibrateFromShots(practice::Skin::Dusk, folder_);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }
    void TearDown() override { UseBuiltInGlyphTable(); }

    static int32_t TruthfulReads(platform::Resources& resources, uint64_t count,
                                 std::string& firstMiss) {
        return testing::TruthfulReads(resources, count, practice::Skin::Dusk, firstMiss);
    }

    static inline fs::path folder_;
    static inline size_t problems_ = 0;
    platform::DirectoryResources builtIn_{kBuiltInTemplates};
};

TEST_F(DuskCalibrationTest, TheFourShotsGiveEveryTemplateButTheSitesHomeIcon) {
    EXPECT_EQ(problems_, 0u);
    const std::vector<std::string> missing = MissingTemplates(folder_ / "templates");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_TRUE(missing[0].starts_with("988 ")) << missing[0];
}

TEST_F(DuskCalibrationTest, TheBuiltInPicturesReadNoDuskTable) {
    std::string firstMiss;
    // Only the windows without a game (nothing to find) read as the truth.
    int32_t noGame = 0;
    for (uint64_t seed = kFirstNewScene; seed < kFirstNewScene + 40; ++seed) {
        noGame += DuskScene(seed).kind == practice::SceneKind::NoGame ? 1 : 0;
    }
    EXPECT_EQ(TruthfulReads(builtIn_, 40, firstMiss), noGame);
}

TEST_F(DuskCalibrationTest, CalibratedTemplatesWithTheBuiltInGlyphsMisreadMostScenes) {
    FolderOverResources calibrated(folder_ / "templates", &builtIn_);
    std::string firstMiss;
    // Windows without a game and scenes without cards still read true; the rest do not.
    EXPECT_LT(TruthfulReads(calibrated, kNewSceneCount, firstMiss),
              static_cast<int32_t>(kNewSceneCount) / 2);
}

TEST_F(DuskCalibrationTest, TwoHundredNewDuskScenesReadAsTheTruth) {
    FolderOverResources calibrated(folder_ / "templates", &builtIn_);
    GlyphFileTable glyphs = LoadGlyphFile(folder_ / "glyphs.txt");
    ASSERT_TRUE(glyphs.error.empty()) << glyphs.error;
    UseGlyphTable(std::move(glyphs.words));
    std::string firstMiss;
    EXPECT_EQ(TruthfulReads(calibrated, kNewSceneCount, firstMiss),
              static_cast<int32_t>(kNewSceneCount))
        << firstMiss;
}

TEST_F(DuskCalibrationTest, CalibratingAShotAgainKeepsEveryPictureAndCutsNothing) {
    const Scene scene = ShotScene(2);
    const auto before = fs::last_write_time(folder_ / "templates" / "157.bmp");
    const TemplateCalibration again = CalibrateTemplates(
        practice::RenderScene(scene), practice::TableAnchor(scene), AnchorKind::TableAnchor,
        practice::ShownState(scene), folder_ / "templates");
    EXPECT_TRUE(again.cut.empty());
    EXPECT_EQ(again.known.size(), 9u);  // two artwork pieces and seven elements
    EXPECT_TRUE(again.problems.empty());
    EXPECT_EQ(fs::last_write_time(folder_ / "templates" / "157.bmp"), before);
}

TEST_F(DuskCalibrationTest, AnElementTheShotDoesNotShowIsRefusedAsAPlainPlace) {
    fs::create_directories(folder_ / "empty");
    Scene scene;
    scene.skin = practice::Skin::Dusk;
    scene.shown[BetButton] = 'X';
    TableState shown;
    std::string error;
    ASSERT_TRUE(ParseShownElements("ok", shown, error)) << error;
    const TemplateCalibration result =
        CalibrateTemplates(practice::RenderScene(scene), practice::TableAnchor(scene),
                           AnchorKind::TableAnchor, shown, folder_ / "empty");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].find("plain"), std::string::npos) << result.problems[0];
    EXPECT_FALSE(fs::exists(folder_ / "empty" / "166.bmp"));
}

TEST(ClassicCalibration, CutsTheBuiltInPicturesAndGlyphsThatReadClassicScenes) {
    const fs::path folder =
        fs::temp_directory_path() / ("solvane-classic-" + std::to_string(::getpid()));
    EXPECT_EQ(CalibrateFromShots(practice::Skin::Classic, folder), 0u);
    // Every picture cut is a built-in picture, or for the yellow bar, whose three ids differ in
    // size, a part of one or one with a row more: the looks fill the ids in the order the shots
    // show them.
    for (const auto& entry : fs::directory_iterator(folder / "templates")) {
        const BmpReadResult cut = ReadBmpFile(entry.path());
        ASSERT_TRUE(cut.Ok()) << entry.path();
        bool builtIn = false;
        for (const auto& file : fs::directory_iterator(kBuiltInTemplates)) {
            const BmpReadResult picture = ReadBmpFile(file.path());
            Point at;
            builtIn = builtIn || (picture.Ok() && (FindBitmapExact(picture.image, cut.image, at) ||
                                                   FindBitmapExact(cut.image, picture.image, at)));
        }
        EXPECT_TRUE(builtIn) << entry.path();
    }
    platform::DirectoryResources builtInPictures(kBuiltInTemplates);
    FolderOverResources calibrated(folder / "templates", &builtInPictures);
    GlyphFileTable glyphs = LoadGlyphFile(folder / "glyphs.txt");
    ASSERT_TRUE(glyphs.error.empty()) << glyphs.error;
    UseGlyphTable(std::move(glyphs.words));
    std::string firstMiss;
    EXPECT_EQ(TruthfulReads(calibrated, 100, practice::Skin::Classic, firstMiss), 100) << firstMiss;
    UseBuiltInGlyphTable();
    fs::remove_all(folder);
}

TEST(CalibrationArguments, ElementNamesCardsAndStatesAreCheckedAsTheyAreRead) {
    TableState shown;
    std::string error;
    EXPECT_TRUE(ParseShownElements("table, bet call row", shown, error));
    EXPECT_EQ(shown, "...................XX...X.");
    EXPECT_TRUE(ParseShownElements("...................XX.X...", shown, error));
    EXPECT_EQ(shown, "...................XX.X...");
    EXPECT_FALSE(ParseShownElements("bet raise", shown, error));
    EXPECT_NE(error.find("raise"), std::string::npos);

    CardLabels cards;
    EXPECT_TRUE(ParseCardLabels("AH td .. .. 2c 3d 4s", cards, error));
    EXPECT_EQ(cards[0], "ah");
    EXPECT_EQ(cards[2], "..");
    for (const char* bad :
         {"ah kd", "ah kd qs jc 2h .. .. 3c", "ah 1d .. .. .. .. ..", "ahh .. .. .. .. .. .."}) {
        EXPECT_FALSE(ParseCardLabels(bad, cards, error)) << bad;
    }
}

TEST(GlyphFile, SetsWrittenOutReadBackTheSameAndFaultsNameTheirLine) {
    std::vector<GlyphSetArt> sets{{2002, 60, 0, {{'.', {".#.", ".#."}}, {'t', {".##.", ".##."}}}},
                                  {2003, 60, 0, {{'h', {".#.#.", "..#.."}}}}};
    std::vector<GlyphSetArt> back;
    std::string error;
    ASSERT_TRUE(ParseGlyphSets("// note\n" + FormatGlyphSets(sets), back, error)) << error;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].glyphs, sets[0].glyphs);
    EXPECT_EQ(back[1].glyphs, sets[1].glyphs);

    EXPECT_FALSE(ParseGlyphSets("set 2002 60 0\n\nset 2002 60 0\n", back, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(ParseGlyphSets("set 2002 60 0\n\nset 2003 60 0\nglyph h\n#..\n", back, error));
    EXPECT_NE(error.find("line 5"), std::string::npos) << error;
}

TEST(GlyphFile, RecordsTheScaleItsGlyphsWereCutAtAndTakesNoneCutAtAnother) {
    const DisplayScale half = *DisplayScale::FromFactor(1.5);
    const fs::path file =
        fs::temp_directory_path() / ("solvane-scaled-glyphs-" + std::to_string(::getpid()));
    fs::remove(file);
    const std::vector<LabelledGlyph> glyphs{{GLYPHSET_SUIT, {'h', {".#.#.", "..#.."}}}};
    std::vector<std::string> problems;
    EXPECT_EQ(AddGlyphsToFile(file, glyphs, half, problems).added, 1);
    EXPECT_EQ(LoadGlyphFile(file).scale, half);

    const GlyphFileUpdate other = AddGlyphsToFile(file, glyphs, DisplayScale(), problems);
    EXPECT_NE(other.error.find("cut at 150 %"), std::string::npos) << other.error;
    EXPECT_EQ(LoadGlyphFile(file).scale, half) << "the file is left as it was";
    fs::remove(file);

    std::vector<GlyphSetArt> sets;
    std::string error;
    EXPECT_FALSE(GlyphTextScale("set 2003 60 0\n"));
    EXPECT_FALSE(ParseGlyphSets("scale huge\nset 2003 60 0\n", sets, error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
}

TEST(GlyphFile, ItsSetsTakeThePlaceOfTheBuiltInSetsAndTheOthersStay) {
    const fs::path file =
        fs::temp_directory_path() / ("solvane-glyphs-" + std::to_string(::getpid()));
    std::ofstream(file) << "set 2003 60 0\n\nglyph h\n.#.#.\n..#..\n";
    const GlyphFileTable table = LoadGlyphFile(file);
    fs::remove(file);
    ASSERT_TRUE(table.error.empty()) << table.error;
    EXPECT_EQ(table.glyphs, 1);
    // The built-in number and rank sets, then the file's suit set with its one glyph.
    const std::span<const int32_t> builtIn = GlyphTable;
    const size_t builtInSuit = FindGlyphSet(builtIn, GLYPHSET_SUIT);
    std::vector<int32_t> want(builtIn.begin(),
                              builtIn.begin() + static_cast<std::ptrdiff_t>(builtInSuit));
    want.insert(want.end(), {2003, 60, 0, 1, 1, 1, 1, 1, 0, 2, 1, 2, 0, GlyphCodeWord('h'), 2000});
    EXPECT_EQ(table.words, want);
    EXPECT_FALSE(LoadGlyphFile(file).error.empty());
}

}  // namespace
}  // namespace solvane::testing

namespace solvane::testing {
namespace {

// Whether the read names an element the scene does not show, or a card other than the one
// drawn at a place (an unread place is no wrong card).
bool NamesSomethingNotShown(const Scene& scene, const PictureReading& reading) {
    if (!reading.areaFound) return false;
    const cli::TableTruth truth = cli::ExpectedReading(scene, SettingsValues{}, reading.kind);
    for (size_t i = 0; i < reading.state.size() && i < truth.state.size(); ++i) {
        if (reading.state[i] == 'X' && truth.state[i] != 'X') return true;
    }
    for (size_t i = 0; i < reading.cards.size() && i < truth.cards.size(); ++i) {
        const card& read = reading.cards[i];
        const card& drawn = truth.cards[i];
        if (read.rank != '.' && read.suit != '.' &&
            (read.rank != drawn.rank || read.suit != drawn.suit)) {
            return true;
        }
    }
    return false;
}

struct ScaleReads {
    int32_t truthful = 0;
    int32_t wrong = 0;
    std::string firstMiss;
};

// Random scenes shown at a display scale, read through the built-in pictures of that scale (or
// the nearest, resampled) and the glyphs the game draws there. Every other window is placed away
// from the screen's corner, as a browser seldom sits at (0, 0).
ScaleReads ReadsAtScale(const DisplayScale& scale, uint64_t count) {
    platform::DirectoryResources builtIn{kBuiltInTemplates};
    ScaledTemplateResources resources(&builtIn, scale);
    UseBuiltInGlyphTableAt(scale);
    ScaleReads reads;
    for (uint64_t seed = kFirstNewScene; seed < kFirstNewScene + count; ++seed) {
        const Scene scene = practice::ScaledScene(practice::RandomScene(seed), scale);
        PictureReadOptions options;
        options.scale = scale;
        if (seed % 2 == 1) options.windowCorner = {37, 23};
        PictureReader reader(practice::RenderScene(scene), options, &resources);
        const PictureReading reading = reader.Read();
        std::string why;
        if (ReadsAsTruth(scene, reading, why)) {
            ++reads.truthful;
            continue;
        }
        if (NamesSomethingNotShown(scene, reading)) ++reads.wrong;
        if (reads.firstMiss.empty()) {
            reads.firstMiss = scale.Name() + ", seed " + std::to_string(seed) + ": " + why + "\n" +
                              practice::FormatScene(scene);
        }
    }
    UseBuiltInGlyphTable();
    return reads;
}

TEST(ScaledReading, TwoHundredRandomScenesAtEveryBuiltInScaleReadAsTheTruth) {
    for (const int32_t percent : kBuiltInTemplatePercents) {
        const DisplayScale scale = DisplayScale::FromFactor(percent / 100.0).value();
        const ScaleReads reads = ReadsAtScale(scale, kNewSceneCount);
        EXPECT_EQ(reads.truthful, kNewSceneCount) << reads.firstMiss;
    }
}

// Without a set of its own a scale reads through the nearest set resampled and searched with a
// few pixels allowed to differ: it may miss an element, which AutoPlay waits out, but it must
// never name one that is not there.
TEST(ScaledReading, AScaleWithoutASetMayMissAnElementButNamesNoneThatIsNotShown) {
    for (const double factor : {1.1, 1.4, 1.6, 1.9, 2.25, 2.5}) {
        const DisplayScale scale = DisplayScale::FromFactor(factor).value();
        const ScaleReads reads = ReadsAtScale(scale, 50);
        EXPECT_EQ(reads.wrong, 0) << reads.firstMiss;
        std::printf("%s: %d of 50 read as the truth\n", scale.Name().c_str(), reads.truthful);
        EXPECT_GE(reads.truthful, 15) << reads.firstMiss;
    }
}

// The dusk look at 150 %: the four shots taken at that scale teach it, and new scenes at that
// scale read as the truth.
TEST(ScaledCalibration, DuskShotsAtOneAndAHalfTeachScenesAtOneAndAHalf) {
    const DisplayScale scale = DisplayScale::FromFactor(1.5).value();
    const fs::path folder =
        fs::temp_directory_path() / ("solvane-dusk150-" + std::to_string(::getpid()));
    EXPECT_EQ(CalibrateFromShots(practice::Skin::Dusk, folder, scale), 0u);
    platform::DirectoryResources builtIn{kBuiltInTemplates};
    ScaledTemplateResources scaledBuiltIn(&builtIn, scale);
    FolderOverResources calibrated(folder / "templates", &scaledBuiltIn);
    calibrated.SetScales(scale, scale);
    GlyphFileTable glyphs = LoadGlyphFile(folder / "glyphs.txt");
    ASSERT_TRUE(glyphs.error.empty()) << glyphs.error;
    UseGlyphTable(std::move(glyphs.words));
    std::string firstMiss;
    EXPECT_EQ(TruthfulReads(calibrated, kNewSceneCount, practice::Skin::Dusk, firstMiss, scale),
              static_cast<int32_t>(kNewSceneCount))
        << firstMiss;
    UseBuiltInGlyphTable();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace solvane::testing
