// A user's calibration beside the program: its template pictures and glyph sets take the place
// of the built-in ones for as long as it is in use, ids and sets it lacks stay built-in, and a
// part that cannot be read is said, never silently replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/bmp_file.h"
#include "base/debug_log.h"
#include "platform/fake/directory_resources.h"
#include "platform/platform.h"
#include "settings/ini_profile_file.h"
#include "table/calibration_files.h"
#include "table/template_cache.h"
#include "vision/active_glyph_table.h"
#include "vision/glyph_match.h"
#include "vision/glyph_table.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

Image Solid(Bgr colour) {
    Image image(6, 4);
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x) image.Set(x, y, colour);
    return image;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const Image kRed = Solid({0, 0, 255});
const Image kBlue = Solid({255, 0, 0});
const Image kGreen = Solid({0, 255, 0});

// A program folder with the built-in pictures 157 (blue) and 166 (green) installed as its
// resources, and its profile saying where the program lives.
class CalibrationFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ =
            fs::path(::testing::TempDir()) / (std::string("solvane_calibration_") + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "builtin");
        fs::create_directories(root_ / "program");
        Write(root_ / "builtin", 157, kBlue);
        Write(root_ / "builtin", 166, kGreen);
        builtIn_.emplace(root_ / "builtin");
        profile_.emplace((root_ / "program" / "Solvane.exe").string());
        services_.emplace(platform::Services{.resources = &*builtIn_, .profile = &*profile_});
    }
    void TearDown() override {
        services_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static void Write(const fs::path& folder, int32_t id, const Image& image) {
        fs::create_directories(folder);
        ASSERT_TRUE(WriteBmpFile(image, folder / (std::to_string(id) + ".bmp")).Ok());
    }
    fs::path Beside(const char* name) const { return root_ / "program" / name; }

    fs::path root_;
    std::optional<platform::DirectoryResources> builtIn_;
    std::optional<settings::IniProfileFile> profile_;
    std::optional<platform::ServicesScope> services_;
};

TEST_F(CalibrationFilesTest, TheFolderBesideTheProgramTakesThePlaceOfItsIdsUntilTheScopeEnds) {
    Write(Beside(kCalibratedTemplateFolder), 157, kRed);
    {
        const CalibrationScope calibration(CalibrationBesideProgram());
        EXPECT_TRUE(CachedTemplate(157) == kRed);
        EXPECT_TRUE(CachedTemplate(166) == kGreen) << "an id the folder lacks stays built-in";
        EXPECT_NE(calibration.Description().find(
                      "templates: " + Beside(kCalibratedTemplateFolder).string() + " (1 of "),
                  std::string::npos)
            << calibration.Description();
        EXPECT_NE(ReadText(DebugLogPath()).find("Calibration templates: "), std::string::npos);
    }
    EXPECT_TRUE(CachedTemplate(157) == kBlue);
}

TEST_F(CalibrationFilesTest, FurtherLooksOfATemplateComeInOrderUpToTheFirstOneMissing) {
    const fs::path folder = Beside(kCalibratedTemplateFolder);
    Write(folder, 157, kRed);
    ASSERT_TRUE(WriteBmpFile(kGreen, FurtherLookPath(folder, 157, 1)).Ok());
    ASSERT_TRUE(WriteBmpFile(kBlue, FurtherLookPath(folder, 157, 2)).Ok());
    ASSERT_TRUE(WriteBmpFile(kBlue, FurtherLookPath(folder, 157, 4)).Ok());  // after a gap
    ASSERT_TRUE(WriteBmpFile(kRed, FurtherLookPath(folder, 166, 1)).Ok());   // no picture of 166
    {
        const CalibrationScope calibration(CalibrationBesideProgram());
        const auto looks = CachedFurtherLooks(157);
        ASSERT_EQ(looks.size(), 2u);
        EXPECT_TRUE(looks[0] == kGreen);
        EXPECT_TRUE(looks[1] == kBlue);
        EXPECT_TRUE(CachedTemplate(166) == kGreen);
        EXPECT_TRUE(CachedFurtherLooks(166).empty())
            << "the built-in picture of an id has no further looks from the folder";
    }
    EXPECT_TRUE(CachedFurtherLooks(157).empty()) << "the built-in pictures have none";
}

TEST_F(CalibrationFilesTest, AGlyphFileBesideTheProgramReplacesTheSetsItGivesUntilTheScopeEnds) {
    std::ofstream(Beside(kCalibratedGlyphFile)) << "set 2003 60 0\n\nglyph h\n.#.#.\n..#..\n";
    {
        const CalibrationScope calibration(CalibrationBesideProgram());
        EXPECT_TRUE(calibration.Error().empty()) << calibration.Error();
        EXPECT_TRUE(UsingOwnGlyphTable());
        const std::span<const int32_t> table = ActiveGlyphTable();
        const size_t suit = FindGlyphSet(table, GLYPHSET_SUIT);
        ASSERT_LT(suit + 4, table.size());
        EXPECT_EQ(table[suit + 3], 1) << "the file's glyph, not the built-in set";
        EXPECT_LT(FindGlyphSet(table, GLYPHSET_RANK), table.size()) << "the rank set stays";
        EXPECT_NE(calibration.Description().find("glyphs: "), std::string::npos);
    }
    EXPECT_FALSE(UsingOwnGlyphTable());
}

TEST_F(CalibrationFilesTest, AGlyphFileServesOnlyTheScaleItWasCutAt) {
    const auto at = [](double factor) { return *DisplayScale::FromFactor(factor); };
    const struct {
        const char* scaleLine;
        DisplayScale reading;
        bool used;
    } cases[] = {
        {"scale 150 %\n", at(1.5), true},
        {"scale 150 %\n", at(1.0), false},
        {"scale 100 %\n", at(1.25), false},
        {"", at(1.25), true},  // a file from before scales were recorded
    };
    for (const auto& c : cases) {
        std::ofstream(Beside(kCalibratedGlyphFile))
            << "// notes first\n"
            << c.scaleLine << "set 2003 60 0\nglyph h\n.#.\n";
        const CalibrationScope calibration(CalibrationBesideProgram(), c.reading);
        const std::span<const int32_t> table = ActiveGlyphTable();
        const size_t suit = FindGlyphSet(table, GLYPHSET_SUIT);
        ASSERT_LT(suit + 3, table.size());
        const bool fileGlyphs = table[suit + 3] == 1 && table[suit + 4] == 1;
        EXPECT_EQ(fileGlyphs, c.used) << c.scaleLine << " read at " << c.reading.Name();
        EXPECT_EQ(calibration.Error().find("cut at") != std::string::npos, !c.used)
            << calibration.Error();
    }
}

TEST_F(CalibrationFilesTest, NothingBesideTheProgramLeavesEverythingBuiltIn) {
    const CalibrationPaths paths = CalibrationBesideProgram();
    EXPECT_TRUE(paths.templateFolder.empty());
    EXPECT_TRUE(paths.glyphFile.empty());
    const CalibrationScope calibration(paths);
    EXPECT_EQ(calibration.Description(), "");
    EXPECT_FALSE(UsingOwnGlyphTable());
    EXPECT_TRUE(CachedTemplate(157) == kBlue);
}

TEST_F(CalibrationFilesTest, APartThatCannotBeReadIsSaidNotReplacedByTheBuiltInOne) {
    fs::create_directories(Beside(kCalibratedTemplateFolder));
    std::ofstream(Beside(kCalibratedTemplateFolder) / "166.bmp") << "not a bitmap";
    std::ofstream(Beside(kCalibratedGlyphFile)) << "set 2003 60 0\nglyph h\n#..\n";
    const CalibrationScope calibration(CalibrationBesideProgram());
    EXPECT_TRUE(CachedTemplate(166).Empty());
    EXPECT_EQ(TemplateLoadError(166).rfind(
                  (Beside(kCalibratedTemplateFolder) / "166.bmp").string() + ": ", 0),
              0u)
        << TemplateLoadError(166);
    EXPECT_NE(calibration.Error().find("line 3"), std::string::npos) << calibration.Error();
    EXPECT_FALSE(UsingOwnGlyphTable());
}

}  // namespace
}  // namespace solvane
