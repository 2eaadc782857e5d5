// The teach flow on the practice table's dusk skin: what is plain, what is missing and which
// situation shows it, what the cutter takes and refuses, and a whole run from an empty set.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "calibration/match_places.h"
#include "calibration/set_read_back.h"
#include "calibration/teach_session.h"
#include "calibration/template_calibration.h"
#include "calibration/template_set.h"
#include "cli/practice_truth.h"
#include "platform/fake/directory_resources.h"
#include "settings/settings.h"
#include "table/calibration_files.h"
#include "table/detector_catalog.h"
#include "table/template_places.h"
#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "vision/active_glyph_table.h"
#include "vision/capture.h"

namespace solvane::testing {
namespace {

namespace fs = std::filesystem;
using practice::Scene;

const fs::path kBuiltInTemplates = SOLVANE_SOURCE_DIR "/res/bitmaps";

// A folder of its own for each test, removed afterwards.
class TeachTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("solvane-teach-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        Settings = SettingsValues{};
    }
    void TearDown() override {
        fs::remove_all(root_);
        UseBuiltInGlyphTable();
    }
    TeachFiles Files() const { return {root_ / "templates", root_ / "glyphs.txt"}; }

    fs::path root_;
    platform::DirectoryResources builtIn_{kBuiltInTemplates};
};

Scene DuskScene(uint64_t seed) {
    Scene scene = practice::RandomScene(seed);
    scene.skin = practice::Skin::Dusk;
    return scene;
}

// A dusk table with Bet, Call and Fold in two rows and the player's two cards.
Scene DuskDecision() {
    Scene scene;
    scene.skin = practice::Skin::Dusk;
    for (const int32_t slot : {BetButton, CallButton, FoldButton}) {
        scene.shown[static_cast<size_t>(slot)] = 'X';
    }
    scene.cards[0] = {'t', 'h'};
    scene.cards[1] = {'a', 's'};
    return scene;
}

Scene DuskPanel(practice::YellowShade shade) {
    Scene scene;
    scene.kind = practice::SceneKind::Panel;
    scene.skin = practice::Skin::Dusk;
    scene.yellowShade = shade;
    scene.shown[YellowButton] = 'X';
    return scene;
}

CardLabels LabelsOf(const Scene& scene) {
    CardLabels labels;
    for (size_t i = 0; i < labels.size(); ++i) labels[i] = practice::CardText(scene.cards[i]);
    return labels;
}

AnchorAt TruthAnchor(const Scene& scene) {
    return {*practice::SceneAnchor(scene), cli::NaturalAnchorKind(scene)};
}

// Shows the scene to the session as a user would: the anchor where it lies when the set does not
// find it, what it shows ticked, its cards typed.
void ShowScene(TeachSession& session, const Scene& scene) {
    session.SetPicture(practice::RenderScene(scene), scene.scale);
    const AnchorAt truth = TruthAnchor(scene);
    if (!session.FoundAnchor() || !(*session.FoundAnchor() == truth)) {
        session.SetAnchor(truth.point, truth.kind);
    }
    session.SetShown(practice::ShownState(scene));
    session.SetCards(LabelsOf(scene));
}

std::vector<std::string> LinesOf(const std::vector<TeachLine>& lines, TeachLine::Kind kind) {
    std::vector<std::string> texts;
    for (const TeachLine& line : lines) {
        if (line.kind == kind) texts.push_back(line.text);
    }
    return texts;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST_F(TeachTest, APlaceIsPlainExactlyWhenTheSceneDrawsNothingThere) {
    TeachSession session(Files(), builtIn_);
    const Scene scene = DuskDecision();
    ShowScene(session, scene);
    const std::vector<TeachPlace> places = session.Places();
    ASSERT_FALSE(places.empty());
    // Call and Check, Play Again and Start Game share their places: a place shows something when
    // an element drawn on the scene covers it.
    const auto drawnOver = [&](const Rect& r) {
        return std::any_of(places.begin(), places.end(), [&](const TeachPlace& other) {
            const bool shown =
                other.kind == TeachPlace::Kind::Element &&
                (other.slot == kTableArtworkSlot || practice::Shows(scene, other.slot));
            return shown && other.rect.left <= r.right && r.left <= other.rect.right &&
                   other.rect.top <= r.bottom && r.top <= other.rect.bottom;
        });
    };
    for (const TeachPlace& place : places) {
        const bool drawn = place.kind == TeachPlace::Kind::Card
                               ? !scene.cards[static_cast<size_t>(place.slot)].Empty()
                               : drawnOver(place.rect);
        EXPECT_EQ(place.plain, !drawn) << place.name;
    }
}

TEST_F(TeachTest, PlacesFollowTheAnchorItsKindAndTheRowOfButtons) {
    TeachSession session(Files(), builtIn_);
    const Scene scene = DuskDecision();
    ShowScene(session, scene);
    const Rect before = session.Places().front().rect;
    ASSERT_TRUE(session.Nudge(3, -2));
    const Rect after = session.Places().front().rect;
    EXPECT_EQ(after.left - before.left, 3);
    EXPECT_EQ(after.top - before.top, -2);

    const auto placeOf = [&](int32_t slot) {
        const std::vector<TeachPlace> places = session.Places();
        return *std::find_if(places.begin(), places.end(), [&](const TeachPlace& p) {
            return p.kind == TeachPlace::Kind::Element && p.slot == slot;
        });
    };
    const Rect twoRows = placeOf(BetButton).rect;
    TableState row = practice::ShownState(scene);
    row[RowLayoutMarker] = 'X';
    session.SetShown(row);
    EXPECT_NE(placeOf(BetButton).rect.top, twoRows.top);

    ASSERT_TRUE(session.SetAnchor(session.Anchor()->point, AnchorKind::PanelAnchor));
    for (const TeachPlace& place : session.Places()) {
        EXPECT_EQ(place.kind, TeachPlace::Kind::Element) << place.name;
        EXPECT_NE(place.slot, BetButton);
    }
    EXPECT_FALSE(session.SetAnchor({-1, 5}, AnchorKind::TableAnchor));
}

TEST_F(TeachTest, AnEmptySetMissesEveryTemplateButTheHomeIconAndEveryGlyph) {
    TeachSession session(Files(), builtIn_);
    const std::vector<TeachProgressItem> items = session.Progress();
    int32_t glyphs = 0;
    for (const TeachProgressItem& item : items) {
        const bool homeIcon = item.templateId == kHomeIconTemplate;
        EXPECT_EQ(item.seen, homeIcon) << item.name;
        EXPECT_EQ(item.situation.empty(), homeIcon) << item.name;
        glyphs += item.kind == TeachProgressItem::Kind::Glyph ? 1 : 0;
    }
    // 13 ranks, and 4 suits in the hole cards' print and the board's.
    EXPECT_EQ(glyphs, 13 + 4 * 2);
}

TEST_F(TeachTest, EachMissingItemNamesTheSituationThatShowsIt) {
    TeachSession session(Files(), builtIn_);
    struct Case {
        int32_t templateId;
        char character;
        bool holeSize;
        std::string situation;
    };
    const Case cases[] = {
        {180, 0, false, "the dialog asking whether a player may join"},
        {181, 0, false, "the dialog after a game: Play Again"},
        {174, 0, false, "your turn, with Bet"},
        {0, 't', false, "a ten in your hand or on the board"},
        {0, 'a', false, "an ace in your hand or on the board"},
        {0, 'h', false, "a heart on the board"},
        {0, 's', true, "a spade in your hand"},
    };
    const std::vector<TeachProgressItem> items = session.Progress();
    for (const Case& c : cases) {
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& i) {
            return i.templateId == c.templateId && i.character == c.character &&
                   (c.character == 0 || i.holeSize == c.holeSize ||
                    std::string("23456789tjqka").find(c.character) != std::string::npos);
        });
        ASSERT_NE(item, items.end()) << c.situation;
        EXPECT_EQ(item->situation, c.situation) << item->name;
    }
}

TEST_F(TeachTest, APictureTaughtMakesSeenExactlyWhatItShows) {
    TeachSession session(Files(), builtIn_);
    ShowScene(session, DuskDecision());
    const std::vector<TeachLine> lines = session.AddToSet();
    EXPECT_TRUE(LinesOf(lines, TeachLine::Kind::Refused).empty())
        << Joined(LinesOf(lines, TeachLine::Kind::Refused));
    EXPECT_TRUE(LinesOf(lines, TeachLine::Kind::Missing).empty())
        << Joined(LinesOf(lines, TeachLine::Kind::Missing));
    std::vector<std::string> seen;
    for (const TeachProgressItem& item : session.Progress()) {
        if (item.seen && item.templateId != kHomeIconTemplate) seen.push_back(item.name);
    }
    // The two artwork pieces, teal Bet, Call and Fold; the ten (its one is no rank), the ace,
    // a heart and a spade in the hole cards' print.
    const std::vector<std::string> want{
        "157 table",          "167 fold", "171 call", "173 bet",
        "183 table",          "rank t",   "rank a",   "suit h (hole cards)",
        "suit s (hole cards)"};
    EXPECT_EQ(seen, want);

    // Taught again, every picture is known and nothing is written.
    ShowScene(session, DuskDecision());
    const std::vector<TeachLine> again = session.AddToSet();
    EXPECT_TRUE(LinesOf(again, TeachLine::Kind::Cut).empty())
        << Joined(LinesOf(again, TeachLine::Kind::Cut));
    EXPECT_EQ(LinesOf(again, TeachLine::Kind::Known).size(), 6u);  // 5 templates, 1 glyph line
}

// A yellow bar cut at the size of an id made for a shorter bar matches it at several heights,
// and the panel's anchor then reads a pixel off. Each shade must end in a picture the reader
// finds at one place only, and the panel read back at its own anchor.
TEST_F(TeachTest, EveryYellowShadeIsCutAtAnIdThatMatchesItsBarOnce) {
    for (const practice::YellowShade shade :
         {practice::YellowShade::Gold, practice::YellowShade::Pale, practice::YellowShade::Lemon}) {
        const fs::path folder = root_ / ("shade" + std::to_string(static_cast<int>(shade)));
        fs::create_directories(folder);
        const Scene scene = DuskPanel(shade);
        const Image shot = practice::RenderScene(scene);
        const TemplateCalibration cut = CalibrateTemplates(
            shot, *practice::SceneAnchor(scene), AnchorKind::PanelAnchor, scene.shown, folder);
        ASSERT_EQ(cut.cut.size(), 1u) << Joined(cut.problems);
        const BmpReadResult picture =
            ReadBmpFile(folder / (std::to_string(cut.cut.front()) + ".bmp"));
        ASSERT_TRUE(picture.Ok());
        EXPECT_EQ(CountMatchPlaces(shot, {0, 0, shot.Width() - 1, shot.Height() - 1}, picture.image,
                                   kPanelTolerance, 2),
                  1)
            << "shade " << static_cast<int>(shade) << " cut as " << cut.cut.front();
        TemplateSet set(folder, &builtIn_, scene.scale);
        const SetReadBack back =
            ReadBackWithSet(shot, TruthAnchor(scene), scene.shown, set.Resources(), scene.scale);
        EXPECT_TRUE(back.anchorAgrees) << Joined(back.Lines(TruthAnchor(scene)));
    }
}

TEST_F(TeachTest, ACutTheReaderWouldFindTwiceIsRefusedWithAProblemLine) {
    // Only the shortest yellow id is free, and no shade's bar is as short as it in both sizes.
    std::vector<std::string> problems;
    for (const practice::YellowShade shade :
         {practice::YellowShade::Gold, practice::YellowShade::Pale, practice::YellowShade::Lemon}) {
        const fs::path folder = root_ / ("shade" + std::to_string(static_cast<int>(shade)));
        fs::create_directories(folder);
        const Image filler(1, 1);
        ASSERT_TRUE(WriteBmpFile(filler, folder / "996.bmp").Ok());
        ASSERT_TRUE(WriteBmpFile(filler, folder / "997.bmp").Ok());
        const Scene scene = DuskPanel(shade);
        const TemplateCalibration cut =
            CalibrateTemplates(practice::RenderScene(scene), *practice::SceneAnchor(scene),
                               AnchorKind::PanelAnchor, scene.shown, folder);
        if (cut.cut.empty()) {
            EXPECT_FALSE(fs::exists(folder / "998.bmp"));
            problems.insert(problems.end(), cut.problems.begin(), cut.problems.end());
        }
    }
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("more than one place"), std::string::npos) << problems.front();
}

// Completeness by reading: the ids say nothing is missing, the reading says what is.
TEST_F(TeachTest, AShownElementTheSetDoesNotFindIsAMissingLookWhateverTheIdsSay) {
    const fs::path folder = root_ / "templates";
    fs::create_directories(folder);
    // Every Bet id holds a picture, but of the classic look.
    for (const int32_t id : {173, 174, 175, 176}) {
        fs::copy_file(kBuiltInTemplates / (std::to_string(id) + ".bmp"),
                      folder / (std::to_string(id) + ".bmp"));
    }
    const std::vector<std::string> missing = MissingTemplates(folder);
    ASSERT_TRUE(std::none_of(missing.begin(), missing.end(), [](const std::string& line) {
        return line.starts_with("173 ") || line.starts_with("174 ") || line.starts_with("175 ") ||
               line.starts_with("176 ");
    }));
    const Scene scene = DuskDecision();
    TemplateSet set(folder, &builtIn_, scene.scale);
    const SetReadBack back =
        ReadBackWithSet(practice::RenderScene(scene), TruthAnchor(scene),
                        practice::ShownState(scene), set.Resources(), scene.scale);
    EXPECT_NE(std::find(back.notFound.begin(), back.notFound.end(), BetButton),
              back.notFound.end());
    const std::string lines = Joined(back.Lines(TruthAnchor(scene)));
    EXPECT_NE(lines.find("bet: shown, but the set does not find it"), std::string::npos) << lines;
}

TEST_F(TeachTest, AnAnchorTheSetFindsElsewhereIsReportedByTheReadBack) {
    const Scene scene = DuskPanel(practice::YellowShade::Gold);
    const Image shot = practice::RenderScene(scene);
    const AnchorAt truth = TruthAnchor(scene);
    // A yellow picture shorter than the bar: it matches the bar a row higher first.
    const fs::path folder = root_ / "templates";
    fs::create_directories(folder);
    const Rect bar = TemplatePictureRect(996, truth.point);
    Image shortBar;
    ASSERT_TRUE(CropBitmap(shot, bar.left, bar.top, bar.left + 6, bar.top + 22, shortBar));
    ASSERT_TRUE(WriteBmpFile(shortBar, folder / "998.bmp").Ok());
    TemplateSet set(folder, &builtIn_, scene.scale);
    const SetReadBack back =
        ReadBackWithSet(shot, truth, scene.shown, set.Resources(), scene.scale);
    ASSERT_TRUE(back.found.has_value());
    EXPECT_FALSE(back.anchorAgrees);
    const std::string lines = Joined(back.Lines(truth));
    EXPECT_NE(lines.find("anchor: the set finds it at"), std::string::npos) << lines;
}

TEST_F(TeachTest, TheCheckAgreesWithWhatIsTickedAndNamesEachDifference) {
    TeachSession session(Files(), builtIn_);
    const Scene scene = DuskDecision();
    ShowScene(session, scene);
    session.AddToSet();
    ShowScene(session, scene);
    const TeachCheck right = session.Check();
    EXPECT_TRUE(right.areaFound);
    EXPECT_TRUE(right.agrees) << Joined(right.differences);
    EXPECT_EQ(right.cards, "th as .. .. .. .. ..");
    EXPECT_FALSE(right.advice.empty());

    TableState wrongTicks = practice::ShownState(scene);
    wrongTicks[CallButton] = '.';
    wrongTicks[CheckButton] = 'X';
    session.SetShown(wrongTicks);
    std::string error;
    ASSERT_TRUE(session.SetCards("th ks .. .. .. .. ..", error)) << error;
    const TeachCheck wrong = session.Check();
    EXPECT_FALSE(wrong.agrees);
    const std::vector<std::string> want{"call read, not ticked", "check ticked, not read",
                                        "card 1 (hole): read as, typed ks"};
    EXPECT_EQ(wrong.differences, want);
}

// A still picture is searched as the monitor's passes search the window: the same anchor of the
// same kind, or none, as the program's reader on the simulated desktop finds.
TEST_F(TeachTest, AStillPictureFindsTheAnchorTheMonitorsPassesFind) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const Scene scene = practice::RandomScene(seed);
        const Image picture = practice::RenderScene(scene);
        PictureReader reader(picture, {}, &builtIn_);
        const PictureReading reading = reader.Read();
        std::optional<AnchorAt> still;
        {
            TemplateSet set({}, &builtIn_, scene.scale);
            StillPicture stillPicture(picture, scene.scale, set.Resources());
            still = stillPicture.FindAnchor();
        }
        ASSERT_EQ(still.has_value(), reading.areaFound) << "seed " << seed;
        if (!still) continue;
        EXPECT_EQ(still->point, reading.anchor) << "seed " << seed;
        EXPECT_EQ(still->kind, reading.kind) << "seed " << seed;
    }
}

// Whether the program's reader, with the set, reads the scene as drawn: the area, the anchor
// kind, the elements the default settings look for and the cards.
bool ReadsAsDrawn(const Scene& scene, platform::Resources& templates) {
    PictureReader reader(practice::RenderScene(scene), {}, &templates);
    const PictureReading reading = reader.Read();
    if (scene.kind == practice::SceneKind::NoGame) return !reading.areaFound;
    if (!reading.areaFound) return false;
    const bool kindOk = reading.kind == cli::NaturalAnchorKind(scene) ||
                        (reading.kind == AnchorKind::PanelAnchor && cli::PanelAnchorAllowed(scene));
    const cli::TableTruth truth = cli::ExpectedReading(scene, SettingsValues{}, reading.kind);
    return kindOk && reading.state == truth.state &&
           CardsText(reading.cards) == CardsText(truth.cards);
}

constexpr uint64_t kFirstNewScene = 5000;
constexpr int32_t kNewSceneCount = 200;

int32_t NewScenesReadAsDrawn(const TeachFiles& files, platform::Resources& builtIn) {
    FolderOverResources templates(files.templateFolder, &builtIn);
    GlyphFileTable glyphs = LoadGlyphFile(files.glyphFile);
    EXPECT_TRUE(glyphs.error.empty()) << glyphs.error;
    UseGlyphTable(std::move(glyphs.words));
    int32_t drawn = 0;
    for (uint64_t seed = kFirstNewScene; seed < kFirstNewScene + kNewSceneCount; ++seed) {
        drawn += ReadsAsDrawn(DuskScene(seed), templates) ? 1 : 0;
    }
    UseBuiltInGlyphTable();
    return drawn;
}

bool AllSeen(const std::vector<TeachProgressItem>& items) {
    return std::all_of(items.begin(), items.end(), [](const auto& item) { return item.seen; });
}

// From an empty set, random dusk pictures are taught one after another (the anchor placed by
// hand where the set does not find it yet) until the progress shows nothing missing and the set
// reads 200 new dusk scenes as drawn. How many pictures that took is the figure for the docs.
TEST_F(TeachTest, AWholeRunOnDuskTeachesASetThatReadsNewScenesAsDrawn) {
    TeachSession session(Files(), builtIn_);
    int32_t pictures = 0;
    int32_t drawn = 0;
    std::vector<std::string> refused;
    for (uint64_t seed = 1; seed <= 300 && drawn < kNewSceneCount; ++seed) {
        const Scene scene = DuskScene(seed);
        if (scene.kind == practice::SceneKind::NoGame) continue;
        ShowScene(session, scene);
        const std::vector<std::string> lines =
            LinesOf(session.AddToSet(), TeachLine::Kind::Refused);
        for (const std::string& line : lines) {
            refused.push_back("seed " + std::to_string(seed) + ": " + line);
        }
        ++pictures;
        if (AllSeen(session.Progress())) drawn = NewScenesReadAsDrawn(Files(), builtIn_);
    }
    std::printf(
        "dusk: %d pictures from an empty set to one that reads %d of %d new scenes as "
        "drawn\n",
        pictures, drawn, kNewSceneCount);
    EXPECT_TRUE(refused.empty()) << Joined(refused);
    EXPECT_TRUE(AllSeen(session.Progress()));
    EXPECT_EQ(drawn, kNewSceneCount);
}

}  // namespace
}  // namespace solvane::testing
