#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bmp_file.h"
#include "base/debug_log.h"
#include "tests/base/capture_folder.h"
#include "tests/vision/glyph_pictures.h"
#include "vision/bitmap_checksum.h"
#include "vision/glyph_table.h"
#include "vision/text_recog.h"
#include "vision/vision_state.h"

namespace solvane {
namespace {

using testing::kRedInk;
using testing::kWhite;
using testing::PictureOf;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
    return text;
}

// The number a log line gives its glyph: "... 'new lett N' ; ...".
int NumberInLine(const std::string& line) {
    const size_t at = line.find("'new lett ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 10));
}

const ::testing::Environment* const kLogFolder =
    ::testing::AddGlobalTestEnvironment(new testing::DebugLogFolder("solvane_text_tests_log"));

class CaptureGlyphTest : public testing::InFreshFolder {
  protected:
    // The folder reads in capture mode save to, relative to the program's empty path.
    void SetUp() override {
        InFreshFolder::SetUp();
        std::filesystem::create_directory("unknown");
    }
    std::string Log() const { return ReadText(DebugLogPath()); }
    TextRecog recog;
};

TEST_F(CaptureGlyphTest, SavesAndLogsEachDistinctPictureOnceWithoutGapsInTheNumbers) {
    const Image first = PictureOf({".#.", "##.", ".#."}, kRedInk);
    const Image second = PictureOf({".##.", "..#."}, kRedInk);
    const std::size_t linesBefore = Lines(Log()).size();
    recog.CaptureGlyph(first, kWhite, "cap_");
    recog.CaptureGlyph(first, kWhite, "cap_");
    recog.CaptureGlyph(second, kWhite, "cap_");

    const std::vector<std::string> lines = Lines(Log());
    ASSERT_EQ(lines.size(), linesBefore + 2);
    const int n = NumberInLine(lines[linesBefore]);
    ASSERT_GT(n, 0);
    uint32_t sumFirst = 0;
    uint32_t sumSecond = 0;
    ASSERT_TRUE(GetBitmapChecksum(first, sumFirst));
    ASSERT_TRUE(GetBitmapChecksum(second, sumSecond));
    EXPECT_EQ(lines[linesBefore], "case 0x" + Hex(sumFirst) + ": return 'new lett " +
                                      std::to_string(n) + "' ; ,1,1,1,0,0,2,1,0,1,1,1,0,-1");
    EXPECT_EQ(lines[linesBefore + 1], "case 0x" + Hex(sumSecond) + ": return 'new lett " +
                                          std::to_string(n + 1) + "' ; ,1,2,1,0,2,1,1,0,-1");

    const BmpReadResult savedFirst = ReadBmpFile("cap_" + std::to_string(n) + ".bmp");
    const BmpReadResult savedSecond = ReadBmpFile("cap_" + std::to_string(n + 1) + ".bmp");
    ASSERT_TRUE(savedFirst.Ok()) << savedFirst.error;
    ASSERT_TRUE(savedSecond.Ok()) << savedSecond.error;
    EXPECT_EQ(savedFirst.image, first);
    EXPECT_EQ(savedSecond.image, second);
    EXPECT_FALSE(std::filesystem::exists("cap_" + std::to_string(n + 2) + ".bmp"));
}

TEST_F(CaptureGlyphTest, AFailedSaveIsReportedTakesNoNumberAndIsTriedAgain) {
    EXPECT_FALSE(recog.CaptureGlyph(Image(), kWhite, "cap_"));
    const Image glyph = PictureOf({"..#.#."}, kRedInk);
    const std::size_t linesBefore = Lines(Log()).size();
    EXPECT_FALSE(recog.CaptureGlyph(glyph, kWhite, "later/cap_"));
    std::vector<std::string> lines = Lines(Log());
    ASSERT_EQ(lines.size(), linesBefore + 1);
    const std::string failure = lines.back();
    EXPECT_NE(failure.find(" not saved: cannot create later/cap_"), std::string::npos) << failure;

    std::filesystem::create_directory("later");
    EXPECT_TRUE(recog.CaptureGlyph(glyph, kWhite, "later/cap_"));
    lines = Lines(Log());
    ASSERT_EQ(lines.size(), linesBefore + 2);
    EXPECT_NE(lines.back().find(",2,1,1,1,1,0,-1"), std::string::npos) << lines.back();
    const int n = NumberInLine(lines.back());
    EXPECT_NE(failure.find("later/cap_" + std::to_string(n) + ".bmp"), std::string::npos)
        << "the failed save gave up its number";
    EXPECT_TRUE(std::filesystem::exists("later/cap_" + std::to_string(n) + ".bmp"));

    EXPECT_TRUE(recog.CaptureGlyph(glyph, kWhite, "later/cap_"));
    EXPECT_EQ(Lines(Log()).size(), linesBefore + 2) << "saved once";
}

TEST_F(CaptureGlyphTest, ReadTextInCaptureModeSavesOnlyGlyphsThatAreNotExactlyKnown) {
    SnapshotBitmap = testing::Filled(60, 30, kWhite);
    const std::vector<std::string> unknown(9, ".#.##.");
    testing::Paint(SnapshotBitmap, PictureOf(unknown, kRedInk), 2, 2);
    const std::vector<std::string> seven =
        testing::ArtOf(testing::GlyphsOfSet(GLYPHSET_RANK).front());
    testing::Paint(SnapshotBitmap, PictureOf(seven, kRedInk), 10, 2);
    std::vector<std::string> damagedSeven = seven;
    damagedSeven[8][damagedSeven[8].find('#')] = '.';
    testing::Paint(SnapshotBitmap, PictureOf(damagedSeven, kRedInk), 30, 2);

    recog.Init(platform::WindowHandle{9}, 0, 0, GLYPHSET_RANK);
    const std::size_t linesBefore = Lines(Log()).size();
    EXPECT_EQ(recog.ReadText(0, 0, 59, 29, kRedInk, kWhite, true, 25, 1, true), "..7.");
    EXPECT_EQ(recog.ReadText(0, 0, 59, 29, kRedInk, kWhite, false, 25, 1, true), "..77");
    SnapshotBitmap = Image();
    // The "1" and "##" halves of the unknown glyph, and the damaged seven; the second read
    // does not capture.
    EXPECT_EQ(Lines(Log()).size(), linesBefore + 3);
}

// Trimming looks for ink in rows 0 to bottom - top - 1 only. A glyph whose only ink lies in the
// rectangle's bottom row is still cut out at its columns, but the trim finds no row, and the
// crop is the single row above the picture, outside it and therefore black: all of it ink.
// One row more below, the trim sees the ink row and crops it.
TEST_F(CaptureGlyphTest, TrimNeverLooksAtTheRectanglesBottomRow) {
    SnapshotBitmap = testing::Filled(40, 20, kWhite);
    testing::Paint(SnapshotBitmap, PictureOf({".###."}, kRedInk), 5, 10);
    recog.Init(platform::WindowHandle{9}, 0, 0, GLYPHSET_RANK);

    const std::size_t linesBefore = Lines(Log()).size();
    EXPECT_EQ(recog.ReadText(0, 0, 39, 10, kRedInk, kWhite, true, 25, 1, true), ".");
    EXPECT_EQ(recog.ReadText(0, 0, 39, 11, kRedInk, kWhite, true, 25, 1, true), ".");
    SnapshotBitmap = Image();
    const std::vector<std::string> lines = Lines(Log());
    ASSERT_EQ(lines.size(), linesBefore + 2);
    EXPECT_TRUE(lines[linesBefore].ends_with(" ; ,0,5,0,-1")) << lines[linesBefore];
    EXPECT_TRUE(lines[linesBefore + 1].ends_with(" ; ,1,3,1,0,-1")) << lines[linesBefore + 1];
}

TEST(CaptureFilePrefix, CutsTheProgramPathBeforeItsLastCapitalR) {
    const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
    const struct {
        const char* programPath;
        std::string prefix;
    } cases[] = {
        {"C:\\Games\\Solvane\\Release\\Solvane.exe", "C:\\Games\\Solvane\\"},
        {"C:\\Rigs\\Solvane\\Run\\rel\\Solvane.exe", "C:\\Rigs\\Solvane\\"},
        {"C:\\games\\solvane.exe", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptureFilePrefix(c.programPath), c.prefix + "unknown" + sep + "new_lett_")
            << c.programPath;
    }
}

}  // namespace
}  // namespace solvane
