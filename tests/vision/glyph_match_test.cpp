#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vision/glyph_pictures.h"
#include "vision/glyph_match.h"
#include "vision/glyph_table.h"
#include "vision/text_recog.h"

namespace solvane {
namespace {

using testing::PictureOf;
using Art = std::vector<std::string>;

int32_t ScoreOf(const Art& picture, const std::vector<int32_t>& tableGlyph) {
    size_t pos = 0;
    return ScoreGlyph(GlyphRuns(PictureOf(picture), testing::kWhite), tableGlyph, pos);
}

TEST(GlyphRuns, CountsPaperAndInkRunsPerRow) {
    const GlyphRuns runs(PictureOf({".##.", "#..#", "...."}), testing::kWhite);
    EXPECT_EQ(runs.RunText(), ",1,2,1,0,0,1,2,1,0,4,0,-1");
}

TEST(GlyphRuns, TakesOnlyTheExactPaperColourAsPaper) {
    Image picture = PictureOf({"...."});
    picture.Set(1, 0, BgrOf(0xFEFFFF));
    EXPECT_EQ(GlyphRuns(picture, testing::kWhite).RunText(), ",1,1,2,0,-1");
}

TEST(ScoreGlyph, ComparesPicturesAnchoredAtTheirTopLeftCorners) {
    // Table glyph ".##." / ".##." has 4 ink pixels.
    const std::vector<int32_t> square = {1, 2, 1, 0, 1, 2, 1, 0, -'o'};
    const struct {
        Art picture;
        int32_t score;
    } cases[] = {
        {{".##.", ".##."}, 100},
        {{".##.", ".##.", "...."}, 100},  // an extra blank row costs nothing
        {{".##.", ".##.", ".##."}, 66},   // an extra ink row: 4 of 6
        {{".##...", ".##..."}, 100},      // wider on the right, blank
        {{".##.#", ".##.."}, 80},         // 4 of 5
        {{"..##", "..##"}, 50},           // shifted by one column
        {{".#..", "...."}, 25},           // 1 of 4
        {{"....", "...."}, 0},            // no ink at all in the picture
        {{"#"}, 0},                       // a row starting with ink
        {{}, 0},                          // an empty picture
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreOf(c.picture, square), c.score) << ::testing::PrintToString(c.picture);
    }
}

TEST(ScoreGlyph, ScoresZeroWhenNeitherPictureHasInk) {
    EXPECT_EQ(ScoreOf({"..."}, {3, 0, -'z'}), 0);
}

TEST(ScoreGlyph, LeavesTheCursorAfterTheCodeWordWhicheverPictureIsTaller) {
    const std::vector<int32_t> table = {1, 1, 1, 0, 1, 1, 1, 0, -'a', 2000};
    for (const Art& picture : {Art{".#."}, Art{".#.", ".#.", ".#.", ".#."}}) {
        size_t pos = 0;
        ScoreGlyph(GlyphRuns(PictureOf(picture), testing::kWhite), table, pos);
        EXPECT_EQ(pos, 9u);
    }
}

TEST(ScoreGlyph, StopsAtTheEndOfATruncatedTable) {
    const std::vector<int32_t> truncated = {1, 2, 1, 0, 1, 2};
    size_t pos = 0;
    EXPECT_EQ(
        ScoreGlyph(GlyphRuns(PictureOf({".##.", ".##.", ".##."}), testing::kWhite), truncated, pos),
        66);
    EXPECT_EQ(pos, truncated.size());
}

// Two sets: 5 with threshold 60 holding 'a' (4 ink pixels in a row) and 'b' (the same),
// then 6 holding 'c' (5 ink pixels) and 'd' (one pixel further right).
const std::vector<int32_t> kTwoSets = {5, 60, 0, 1, 4, 1, 0, -'a', 1, 4, 1, 0, -'b', 2000,
                                       6, 60, 0, 1, 5, 1, 0, -'c', 5, 1, 1, 0, -'d', 2000};

TEST(MatchGlyph, AnswersTheEarlierGlyphOnEqualScores) {
    EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf({".####."}), testing::kWhite), kTwoSets, 5, false),
              'a');
}

TEST(MatchGlyph, AcceptsAScoreOfExactlyTheThreshold) {
    // Against 'c' (5 ink pixels): 3 of 5 is 60, 2 of 5 is 40; against 'd' both stay lower or equal.
    EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf({".###...."}), testing::kWhite), kTwoSets, 6, false),
              'c');
    EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf({".##....."}), testing::kWhite), kTwoSets, 6, false),
              '.');
}

TEST(MatchGlyph, RefusesFiftyNineAgainstTheThresholdOfSixty) {
    // 'g' has 100 ink pixels in one row; a picture with 59 of them scores 59, with 60 scores 60.
    const std::vector<int32_t> table = {9, 60, 0, 1, 100, 1, 0, -'g', 2000};
    const auto read = [&](int inked) {
        std::string row(static_cast<size_t>(inked) + 2, '#');
        row.front() = '.';
        row.back() = '.';
        return MatchGlyph(GlyphRuns(PictureOf({row}), testing::kWhite), table, 9, false);
    };
    EXPECT_EQ(read(60), 'g');
    EXPECT_EQ(read(59), '.');
}

TEST(MatchGlyph, ExactNeedsAPerfectScore) {
    const GlyphRuns perfect(PictureOf({".#####."}), testing::kWhite);
    const GlyphRuns close(PictureOf({".####.."}), testing::kWhite);
    EXPECT_EQ(MatchGlyph(perfect, kTwoSets, 6, true), 'c');
    EXPECT_EQ(MatchGlyph(close, kTwoSets, 6, false), 'c');
    EXPECT_EQ(MatchGlyph(close, kTwoSets, 6, true), '.');
}

TEST(MatchGlyph, ASafetyMarginRefusesAGlyphNearlyAsCloseToAnotherCharacter) {
    // 'g' is 10 ink pixels in a row, 'h' the first 6 of them; a picture of the first n pixels
    // scores n * 10 against 'g' and 600 / n against 'h' (n >= 6).
    struct Case {
        int32_t margin;
        int inked;
        char read;
    };
    const Case cases[] = {
        {0, 8, 'g'},    // no margin: the best glyph, 80 against 75
        {1, 8, 'g'},    // 1 only settles ties, which the table order does
        {10, 8, '.'},   // 80 against 75 is within 10
        {10, 10, 'g'},  // 100 against 60
        {50, 10, '.'},  // 40 apart is not 50
    };
    for (const Case& c : cases) {
        const std::vector<int32_t> table = {9,    60, c.margin, 1, 10, 1,    0,
                                            -'g', 1,  6,        5, 0,  -'h', 2000};
        std::string row(static_cast<size_t>(c.inked) + 2, '#');
        row.front() = '.';
        row.back() = '.';
        row.append(static_cast<size_t>(10 - c.inked), '.');
        EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf({row}), testing::kWhite), table, 9, false), c.read)
            << "margin " << c.margin << ", " << c.inked << " pixels";
    }
}

TEST(MatchGlyph, ASetWithAMarginFindsAGlyphOnePixelOff) {
    // 'L' drawn a row lower and a column further right than the table's: without a margin it
    // falls below the threshold, with one it scores as it is.
    const Art moved = {"......", "..#...", "..#...", "..###."};
    for (const auto& [margin, read] : {std::pair{0, '.'}, std::pair{10, 'L'}}) {
        const std::vector<int32_t> table = {9, 60, margin, 1, 1, 4, 0,    1,   1,
                                            4, 0,  1,      3, 2, 0, -'L', 2000};
        EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf(moved), testing::kWhite), table, 9, false), read)
            << "margin " << margin;
    }
}

// A bar two pixels wide, its right column drawn by a browser as a shaded edge that missed the
// ink tolerance: the two-colour picture keeps one column.
GlyphEdges EdgesOfABarWithAShadedRightColumn(bool rowBelowShaded) {
    GlyphEdges edges;
    edges.shaded.assign(6, std::vector<bool>(4, false));
    for (size_t row = 1; row <= 4; ++row) edges.shaded[row][2] = true;
    edges.shaded[5][2] = rowBelowShaded;
    return edges;
}

TEST(MatchGlyph, ACalibratedSetLooksPastShadedEdges) {
    const GlyphRuns halfBar(PictureOf({".#..", ".#..", ".#..", ".#.."}), testing::kWhite);
    // 'a' is the whole bar; 'b' the bar with one more pixel in the row below it.
    const auto table = [](int32_t margin) {
        return std::vector<int32_t>{9, 60, margin, 1, 2, 1,    0, 1, 2, 1, 0, 1, 2,    1,
                                    0, 1,  2,      1, 0, -'a', 1, 2, 1, 0, 1, 2, 1,    0,
                                    1, 2,  1,      0, 1, 2,    1, 0, 2, 1, 1, 0, -'b', 2000};
    };
    const GlyphEdges clearBelow = EdgesOfABarWithAShadedRightColumn(false);
    const GlyphEdges shadedBelow = EdgesOfABarWithAShadedRightColumn(true);
    GlyphEdges wrongSize = clearBelow;
    wrongSize.shaded.pop_back();
    GlyphEdges allShaded = clearBelow;
    for (auto& row : allShaded.shaded) row.assign(4, true);
    struct Case {
        const char* what;
        int32_t margin;
        const GlyphEdges* edges;
        char read;
    };
    const Case cases[] = {
        {"without edges, half the bar is too little", 15, nullptr, '.'},
        {"the shaded column left out: all of 'a', 'b' off by its extra pixel", 15, &clearBelow,
         'a'},
        {"'b' differs only where the drawing is shaded: no telling them apart", 15, &shadedBelow,
         '.'},
        {"a built-in set compares as it always did", 0, &clearBelow, '.'},
        {"edges of another picture are not used", 15, &wrongSize, '.'},
        {"nothing clear, nothing to go by", 15, &allShaded, '.'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchGlyph(halfBar, table(c.margin), 9, false, c.edges), c.read) << c.what;
    }
    EXPECT_EQ(MatchGlyph(halfBar, table(15), 9, true, &clearBelow), '.') << "exact is in place";
}

TEST(MatchGlyph, TwoLooksOfOneCharacterAreNoRivals) {
    // Two looks of 'g', 10 and 8 pixels: a picture of 9 scores 90 and 88, both 'g'.
    const std::vector<int32_t> table = {9, 60, 10, 1, 10, 1, 0, -'g', 1, 8, 3, 0, -'g', 2000};
    EXPECT_EQ(MatchGlyph(GlyphRuns(PictureOf({".#########.."}), testing::kWhite), table, 9, false),
              'g');
}

TEST(MatchGlyph, UnknownSetsAndEndMarkersReadAsDots) {
    const GlyphRuns glyph(PictureOf({".####."}), testing::kWhite);
    for (const int32_t set : {0, 1, 4, 60, 2000, 7, -1}) {
        EXPECT_EQ(MatchGlyph(glyph, kTwoSets, set, false), '.') << set;
    }
    EXPECT_EQ(MatchGlyph(glyph, {}, 5, false), '.');
    // A set that runs off the end of the table without its marker or code word.
    EXPECT_EQ(MatchGlyph(glyph, std::vector<int32_t>{5, 60, 0, 1, 4, 1}, 5, false), '.');
}

TEST(FindGlyphSet, MatchesHeadersOnlyNeverRunsInsideASet) {
    EXPECT_EQ(FindGlyphSet(kTwoSets, 5), 0u);
    EXPECT_EQ(FindGlyphSet(kTwoSets, 6), 14u);
    EXPECT_EQ(FindGlyphSet(kTwoSets, 4), kTwoSets.size());  // a run length, not a set
    EXPECT_EQ(FindGlyphSet(GlyphTable, GLYPHSET_END), GlyphTable.size());
    EXPECT_EQ(FindGlyphSet(GlyphTable, GLYPHSET_NUMBER), 0u);
    EXPECT_EQ(FindGlyphSet(GlyphTable, GLYPHSET_RANK), 4u);
}

// Every glyph of the built-in sets, drawn from its own runs, reads as its own character, also
// when exact; and no glyph of another character scores as high, so none can take its place.
TEST(BuiltInGlyphs, EachReadsItsOwnCharacterAndNoOtherCharacterTies) {
    for (const int32_t set : {GLYPHSET_RANK, GLYPHSET_SUIT}) {
        TextRecog recog;
        recog.Init(platform::WindowHandle::None, 0, 0, set);
        const std::vector<testing::TableGlyph> glyphs = testing::GlyphsOfSet(set);
        for (const testing::TableGlyph& glyph : glyphs) {
            SCOPED_TRACE(std::string("glyph ") + glyph.character + " " +
                         std::to_string(glyph.width) + "x" + std::to_string(glyph.height));
            const Image picture = PictureOf(testing::ArtOf(glyph), testing::kRedInk);
            EXPECT_EQ(recog.RecognizeGlyph(picture, testing::kWhite, false), glyph.character);
            EXPECT_EQ(recog.RecognizeGlyph(picture, testing::kWhite, true), glyph.character);

            const GlyphRuns runs(picture, testing::kWhite);
            size_t pos = FindGlyphSet(GlyphTable, set) + 3;
            for (const testing::TableGlyph& other : glyphs) {
                const int32_t score = ScoreGlyph(runs, GlyphTable, pos);
                if (other.character != glyph.character) {
                    EXPECT_LT(score, 90) << "close to " << other.character;
                }
            }
        }
    }
}

// Print seen on screen is rarely perfect: a blank or an inked extra row, or a lost pixel, must
// still read as the same character.
TEST(BuiltInGlyphs, SlightlyDamagedGlyphsStillReadTheirOwnCharacter) {
    for (const int32_t set : {GLYPHSET_RANK, GLYPHSET_SUIT}) {
        TextRecog recog;
        recog.Init(platform::WindowHandle::None, 0, 0, set);
        for (const testing::TableGlyph& glyph : testing::GlyphsOfSet(set)) {
            SCOPED_TRACE(std::string("glyph ") + glyph.character + " " +
                         std::to_string(glyph.width) + "x" + std::to_string(glyph.height));
            const Art art = testing::ArtOf(glyph);
            Art blankRow = art;
            blankRow.push_back(std::string(art.front().size(), '.'));
            Art inkedRow = art;
            inkedRow.push_back(art.back());
            Art lostPixel = art;
            lostPixel[art.size() / 2][lostPixel[art.size() / 2].find('#')] = '.';
            for (const Art& damaged : {blankRow, inkedRow, lostPixel}) {
                EXPECT_EQ(recog.RecognizeGlyph(PictureOf(damaged), testing::kWhite, false),
                          glyph.character);
            }
            EXPECT_EQ(recog.RecognizeGlyph(PictureOf(blankRow), testing::kWhite, true),
                      glyph.character);
        }
    }
}

TEST(BuiltInGlyphs, NumberSetReadsEveryGlyphAsADot) {
    TextRecog recog;
    recog.Init(platform::WindowHandle::None, 0, 0, GLYPHSET_NUMBER);
    const testing::TableGlyph seven = testing::GlyphsOfSet(GLYPHSET_RANK).front();
    EXPECT_EQ(recog.RecognizeGlyph(PictureOf(testing::ArtOf(seven)), testing::kWhite, false), '.');
}

}  // namespace
}  // namespace solvane
