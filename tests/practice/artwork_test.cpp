// The template pictures of res/bitmaps: cut from the renderer without drift, and each found by
// the reader's own searches at its place, and only there, on random scenes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/bmp_file.h"
#include "table/game_search_state.h"
#include "table/template_scales.h"
#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/findability.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/template_catalog.h"
#include "tools/practice-table/template_cuts.h"
#include "tools/practice-table/template_set_resources.h"

namespace solvane::practice {
namespace {

const std::filesystem::path kBitmapFolder =
    std::filesystem::path(SOLVANE_SOURCE_DIR) / "res" / "bitmaps";

// The committed templates, read once.
const TemplateSet& CommittedTemplates() {
    static const TemplateSet templates = [] {
        TemplateSet set;
        for (const TemplateInfo& info : AllTemplates()) {
            set.emplace(info.id, ReadBmpFile(TemplateFile(kBitmapFolder, info.id)).image);
        }
        return set;
    }();
    return templates;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(ArtworkTest, CommittedTemplatesAreTheRenderersCutsAtTheirListedSizesAtEveryScale) {
    for (const int32_t percent : kBuiltInTemplatePercents) {
        const DisplayScale scale = DisplayScale::FromFactor(percent / 100.0).value();
        const TemplateSet fresh = CutAllTemplates(scale);
        for (const TemplateInfo& info : AllTemplates()) {
            SCOPED_TRACE("template " + std::to_string(info.id) + " at " + scale.Name());
            const BmpReadResult committed =
                ReadBmpFile(TemplateFile(kBitmapFolder, ScaledTemplateId(info.id, percent)));
            ASSERT_TRUE(committed.Ok()) << committed.error;
            EXPECT_EQ(committed.image.Width(), scale.Px(info.width));
            EXPECT_EQ(committed.image.Height(), scale.Px(info.height));
            EXPECT_TRUE(committed.image == fresh.at(info.id))
                << "the renderer changed: run solvane-artgen res/bitmaps and commit the pictures";
        }
    }
}

TEST(ArtworkTest, EachTemplateIsFoundOnTheSceneItWasCutFrom) {
    for (const TemplateInfo& info : AllTemplates()) {
        const TemplateCut cut = CutFor(info.id);
        const auto problems =
            FindabilityProblems(cut.scene, RenderScene(cut.scene), CommittedTemplates());
        EXPECT_TRUE(problems.empty()) << "template " << info.id << ":\n" << Joined(problems);
    }
}

TEST(ArtworkTest, RandomScenesShowExactlyWhatTheReaderFinds) {
    constexpr uint64_t kScenes = 160;
    for (uint64_t seed = 0; seed < kScenes; ++seed) {
        const Scene scene = RandomScene(seed);
        const auto problems = FindabilityProblems(scene, RenderScene(scene), CommittedTemplates());
        EXPECT_TRUE(problems.empty()) << "seed " << seed << "\n"
                                      << FormatScene(scene) << Joined(problems);
    }
}

// The reader's search passes over the whole picture, with the committed templates.
PictureReading ReadWithCommittedTemplates(const Image& picture) {
    TemplateSetResources resources(CommittedTemplates());
    PictureReader reader(picture, {}, &resources);
    return reader.Read();
}

TEST(ArtworkTest, WithoutTheFirstAnchorPieceTheSecondGivesTheSameAnchor) {
    Scene scene;
    scene.hide157 = true;
    const PictureReading reading = ReadWithCommittedTemplates(RenderScene(scene));
    ASSERT_TRUE(reading.areaFound);
    EXPECT_EQ(reading.kind, AnchorKind::TableAnchor);
    EXPECT_EQ(reading.anchor, TableAnchor(scene));
}

TEST(ArtworkTest, WindowsWithoutAGameHaveNoAnchorAnywhere) {
    for (NoGameView view : {NoGameView::Desktop, NoGameView::Document}) {
        Scene scene;
        scene.kind = SceneKind::NoGame;
        scene.noGameView = view;
        const PictureReading reading = ReadWithCommittedTemplates(RenderScene(scene));
        EXPECT_FALSE(reading.areaFound);
        EXPECT_EQ(reading.passes, kMaxSearchPasses) << "a whole sweep was searched";
        EXPECT_FALSE(GameSearch.HomeIconFound);
    }
}

// Templates of another element blind the reader to Call: the problems name it, and nothing else.
TEST(ArtworkTest, AReaderSearchingWithWrongTemplatesIsCaught) {
    Scene scene;
    scene.shown[CallButton] = 'X';
    scene.shown[BetButton] = 'X';
    scene.shown[FoldButton] = 'X';
    TemplateSet templates = CommittedTemplates();
    templates[171] = templates.at(167);
    templates[172] = templates.at(168);
    const auto problems = FindabilityProblems(scene, RenderScene(scene), templates);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0].rfind("element 20:", 0), 0u) << problems[0];
}

// Noise within the reader's tolerance keeps every element findable; noise beyond it loses them.
TEST(ArtworkTest, NoiseWithinTheToleranceIsSurvivedAndBeyondItIsNot) {
    Scene scene;
    scene.shown[CallButton] = 'X';
    scene.shown[BetButton] = 'X';
    scene.shown[FoldButton] = 'X';
    scene.cards = {CardFace{'a', 'h'}, CardFace{'t', 's'}, CardFace{'q', 'd'}, CardFace{'2', 'c'},
                   CardFace{'9', 'h'}, CardFace{},         CardFace{}};
    scene.noise = 20;
    scene.noiseSeed = 7;
    EXPECT_TRUE(FindabilityProblems(scene, RenderScene(scene), CommittedTemplates()).empty());
    scene.noise = 60;
    EXPECT_FALSE(FindabilityProblems(scene, RenderScene(scene), CommittedTemplates()).empty());
}

}  // namespace
}  // namespace solvane::practice

namespace solvane::practice {
namespace {

// The example scenes behind the pictures in docs/ read cleanly and are found as drawn.
TEST(ArtworkTest, ExampleScenesReadAndAreFoundAsDrawn) {
    const std::filesystem::path folder =
        std::filesystem::path(SOLVANE_SOURCE_DIR) / "tests" / "practice" / "scenes";
    for (const char* name : {"decision.scene", "dialog.scene", "panel.scene"}) {
        std::ifstream in(folder / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        Scene scene;
        std::string error;
        ASSERT_TRUE(ParseScene(text, scene, error)) << name << ": " << error;
        EXPECT_TRUE(FindabilityProblems(scene, RenderScene(scene), CommittedTemplates()).empty())
            << name;
    }
}

}  // namespace
}  // namespace solvane::practice
