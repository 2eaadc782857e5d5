// The practice world at every display scale: the renderer draws the page larger, the templates
// cut from it at that scale find every element at its place and only there, and the reader with
// the scale reads random scenes as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/findability.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/template_cuts.h"
#include "tools/practice-table/template_set_resources.h"

namespace solvane::practice {
namespace {

constexpr double kScales[] = {1.25, 1.5, 1.75, 2.0};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(ScaleTest, AScaledSceneIsThePageDrawnLargerWithItsPlacesAtScaledOffsets) {
    const DisplayScale scale = DisplayScale::FromFactor(1.5).value();
    Scene page;
    page.shown[BetButton] = 'X';
    const Scene scene = ScaledScene(page, scale);
    EXPECT_EQ(scene.windowWidth, 1296);
    EXPECT_EQ(scene.windowHeight, 1080);
    EXPECT_EQ(PageScene(scene).windowWidth, page.windowWidth);
    EXPECT_EQ(ContentRect(scene), (Rect{12, 168, 1283, 1067}));
    const Point anchor = TableAnchor(scene);
    EXPECT_EQ(anchor, scale.Px(TableAnchor(page)));
    const auto bet = PlaceOf(scene, BetButton);
    const auto pageBet = PlaceOf(page, BetButton);
    ASSERT_TRUE(bet && pageBet);
    const Point offset{pageBet->centre.x - TableAnchor(page).x,
                       pageBet->centre.y - TableAnchor(page).y};
    EXPECT_EQ(bet->centre, (Point{anchor.x + scale.Px(offset.x), anchor.y + scale.Px(offset.y)}));
    const Image picture = RenderScene(scene);
    EXPECT_EQ(picture.Width(), 1296);
    EXPECT_EQ(picture.Height(), 1080);
}

TEST(ScaleTest, TemplatesCutAtAScaleAreTheirListedSizesScaled) {
    for (const double factor : kScales) {
        const DisplayScale scale = DisplayScale::FromFactor(factor).value();
        const TemplateSet templates = CutAllTemplates(scale);
        const Image& table = templates.at(157);
        EXPECT_EQ(table.Width(), scale.Px(15)) << scale.Name();
        EXPECT_EQ(templates.at(988).Width(), scale.Px(23)) << scale.Name();
    }
}

TEST(ScaleTest, RandomScenesAtEveryScaleShowExactlyWhatTheReaderFinds) {
    constexpr uint64_t kScenes = 40;
    for (const double factor : kScales) {
        const DisplayScale scale = DisplayScale::FromFactor(factor).value();
        const TemplateSet templates = CutAllTemplates(scale);
        for (uint64_t seed = 0; seed < kScenes; ++seed) {
            const Scene scene = ScaledScene(RandomScene(seed), scale);
            const auto problems = FindabilityProblems(scene, RenderScene(scene), templates);
            EXPECT_TRUE(problems.empty()) << scale.Name() << ", seed " << seed << "\n"
                                          << FormatScene(scene) << Joined(problems);
        }
    }
}

}  // namespace
}  // namespace solvane::practice
