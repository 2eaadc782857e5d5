// Detectors, setting rules, arrangements, cards and element images of one read of a picture.

#include <gtest/gtest.h>

#include <string>

#include "table/element_images.h"
#include "table/game_screen.h"
#include "tests/base/image_fixture.h"
#include "tests/table/table_fixture.h"
#include "tools/practice-table/element_places.h"
#include "vision/capture.h"

namespace solvane::testing {
namespace {

using practice::Scene;

// A table scene showing the slots, with more scene lines after them.
Scene TableScene(std::initializer_list<int32_t> slots, const std::string& more = {}) {
    return SceneFrom("kind table\nshown " + StateWith(slots) + "\n" + more);
}

Scene PanelScene(std::initializer_list<int32_t> slots, const std::string& more = {}) {
    return SceneFrom("kind panel\nshown " + StateWith(slots) + "\n" + more);
}

Rect Around(Point p, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return {p.x + left, p.y + top, p.x + right, p.y + bottom};
}

struct PictureCase {
    const char* name;
    Scene scene;
    TableState expected;
};

TEST_F(TableReadingTest, EachElementIsFoundInEveryStyle) {
    const PictureCase cases[] = {
        {"call bet fold", TableScene({19, 20, 22}, "bet teal plain\ncall brown\nfold light"),
         StateWith({19, 20, 22})},
        {"check, light brown bet", TableScene({19, 21, 22}, "bet brown light\ncheck light"),
         StateWith({19, 21, 22})},
        {"brown plain bet", TableScene({19}, "bet brown plain"), StateWith({19})},
        {"teal light bet", TableScene({19}, "bet teal light"), StateWith({19})},
        {"light brown call", TableScene({20}, "call light"), StateWith({20})},
        {"ok dialog", TableScene({13}), StateWith({13})},
        {"yes", TableScene({16}), StateWith({16})},
        {"start game", TableScene({17}), StateWith({17})},
        {"play again", TableScene({15}), StateWith({15})},
        {"yellow on the table, pale", TableScene({18}, "yellow pale"), StateWith({18})},
        {"yellow on the table, lemon", TableScene({18}, "yellow lemon"), StateWith({18})},
        {"nothing", TableScene({}), StateWith({})},
    };
    for (const PictureCase& c : cases) {
        GameScreen screen;
        Show(screen, c.scene);
        EXPECT_EQ(screen.ReadElements(), c.expected) << c.name;
        EXPECT_EQ(LastTableState, c.expected) << c.name;
    }
}

TEST_F(TableReadingTest, SettingsDecideWhichDialogButtonsAreLookedFor) {
    struct SettingCase {
        const char* name;
        bool joining;
        bool playAgain;
        bool missing;
        std::initializer_list<int32_t> shown;
        TableState expected;
    };
    const SettingCase cases[] = {
        {"joining allowed: No is not looked for", true, true, true, {14}, StateWith({})},
        {"joining denied: No is looked for", false, true, true, {14}, StateWith({14})},
        {"joining denied: Yes is not looked for", false, true, true, {16}, StateWith({})},
        {"joining allowed: Yes is looked for", true, true, true, {16}, StateWith({16})},
        {"no play again: still the yellow button", true, false, true, {15, 18}, StateWith({18})},
        {"play again on", true, true, true, {15, 18}, StateWith({15, 18})},
        {"missing players refused", true, true, false, {17}, StateWith({})},
    };
    for (const SettingCase& c : cases) {
        Settings.JoiningPlayer = c.joining;
        Settings.AlwaysPlayAgain = c.playAgain;
        Settings.MissingPlayer = c.missing;
        GameScreen screen;
        Show(screen, TableScene(c.shown));
        EXPECT_EQ(screen.ReadElements(), c.expected) << c.name;
    }
}

TEST_F(TableReadingTest, PanelAnchorLooksOnlyAtDialogsAndEmptiesTheCards) {
    Settings.JoiningPlayer = false;
    TableCards.assign(7, card('a', 's'));
    GameScreen screen;
    Show(screen, PanelScene({14, 18}));
    EXPECT_EQ(screen.ReadElements(), StateWith({14, 18}));
    EXPECT_TRUE(TableCards.empty());
}

// A calibration of a browser's drawing: the Check pictures differ from what the table shows, and,
// when asked, the set holds a further look of some template, as a calibration does when looks vary.
enum class CheckPicture {
    HalfPixelOff,  // the caption as drawn half a pixel further right
    AnotherWord,   // the caption Call on the same button
};

class VaryingLooks : public platform::Resources {
  public:
    VaryingLooks(platform::Resources& builtIn, CheckPicture check, bool furtherLook)
        : builtIn_(builtIn), check_(check), furtherLook_(furtherLook) {}

    Image LoadBitmap(int32_t id) override {
        const Image image = builtIn_.LoadBitmap(id);
        if (id != 169 && id != 170) return image;
        return check_ == CheckPicture::HalfPixelOff ? testing_support::HalfAPixelOver(image)
                                                    : builtIn_.LoadBitmap(171);
    }
    Image LoadFurtherLook(int32_t id, int32_t look) override {
        // A look of the fold button no scene here shows.
        return furtherLook_ && id == 167 && look == 1 ? builtIn_.LoadBitmap(168) : Image{};
    }

  private:
    platform::Resources& builtIn_;
    CheckPicture check_;
    bool furtherLook_;
};

TEST_F(TableReadingTest, ACalibrationWhoseLooksVaryTakesAButtonDrawnAFractionOfAPixelOff) {
    struct Case {
        const char* name;
        CheckPicture check;
        bool furtherLook;
        TableState expected;
    };
    const Case cases[] = {
        {"half a pixel off, looks vary", CheckPicture::HalfPixelOff, true, StateWith({21})},
        {"half a pixel off, no look varies (as the built-in sets)", CheckPicture::HalfPixelOff,
         false, StateWith({})},
        {"another word, looks vary", CheckPicture::AnotherWord, true, StateWith({})},
    };
    for (const Case& c : cases) {
        VaryingLooks looks(resources_, c.check, c.furtherLook);
        platform::Services services;
        services.resources = &looks;
        platform::InstallServices(services);
        GameScreen screen;
        Show(screen, TableScene({21}, "check light"));
        EXPECT_EQ(screen.ReadElements(), c.expected) << c.name;
    }
}

TEST_F(TableReadingTest, RowMarkerMovesTheActionButtonsBeforeTheyAreSearched) {
    const Scene scene = TableScene({19, 20, 22, 24}, "marker dark");
    GameScreen screen;
    Show(screen, scene);
    EXPECT_EQ(screen.ReadElements(), StateWith({19, 20, 22, 24}));
    const Point a = screen.Anchor();
    EXPECT_EQ(screen.ElementRect(CallButton), Around(a, -99, 40, -50, 80));
    EXPECT_EQ(screen.ElementRect(CheckButton), Around(a, -99, 40, -50, 80));
    EXPECT_EQ(screen.ElementRect(BetButton), Around(a, -24, 41, 26, 80));
    EXPECT_EQ(screen.ElementRect(FoldButton), Around(a, -165, 41, -115, 80));

    // The same buttons in two rows are not where the single-row rectangles look.
    Show(screen, TableScene({19, 20, 22}));
    EXPECT_EQ(screen.ReadElements(), StateWith({19, 20, 22}));
    EXPECT_EQ(screen.ElementRect(CallButton), Around(a, -166, 39, -78, 72));
}

TEST_F(TableReadingTest, DialogAndYellowRectanglesMoveOntoTheButtonFound) {
    struct MoveCase {
        int32_t slot;
        Rect offsets;
    };
    const MoveCase cases[] = {
        {OkButton, {-15, -8, 15, 8}},          {YesButton, {-15, -12, 15, 12}},
        {PlayAgainButton, {-35, -15, 35, 12}}, {StartGameButton, {-35, -12, 35, 12}},
        {YellowButton, {30, -12, 152, 15}},
    };
    for (const MoveCase& c : cases) {
        const Scene scene = TableScene({c.slot});
        const auto place = practice::PlaceOf(scene, c.slot);
        ASSERT_TRUE(place.has_value());
        GameScreen screen;
        Show(screen, scene);
        screen.ReadElements();
        const Rect& o = c.offsets;
        EXPECT_EQ(screen.ElementRect(c.slot),
                  Around(place->centre, o.left, o.top, o.right, o.bottom))
            << "slot " << c.slot;
    }
}

TEST_F(TableReadingTest, MissedYellowButtonKeepsItsSearchArea) {
    GameScreen screen;
    Show(screen, TableScene({20}));
    screen.ReadElements();
    EXPECT_EQ(screen.ElementRect(YellowButton), Around(screen.Anchor(), -82, -66, 216, 86));
    EXPECT_EQ(screen.ElementRect(12), Around(screen.Anchor(), -130, 324, -84, 365));
}

// Paints a rectangle (inclusive) of the snapshot in one colour.
void Paint(const Rect& r, Bgr colour) {
    for (int32_t y = r.top; y <= r.bottom; ++y) {
        for (int32_t x = r.left; x <= r.right; ++x) SnapshotBitmap.Set(x, y, colour);
    }
}

// Paints the first n pixels of a rectangle, row by row.
void PaintCount(const Rect& r, int32_t n, Bgr colour) {
    for (int32_t y = r.top; y <= r.bottom && n > 0; ++y) {
        for (int32_t x = r.left; x <= r.right && n > 0; ++x, --n) SnapshotBitmap.Set(x, y, colour);
    }
}

TEST_F(TableReadingTest, YellowBarNeedsFiftyLabelPixelsAndTenOrangeOnes) {
    constexpr Bgr kWhite{255, 255, 255};
    constexpr Bgr kBlack{0, 0, 0};
    constexpr Bgr kOrange{0, 150, 255};
    struct BarCase {
        const char* name;
        int32_t labelPixels;
        int32_t orangeBelow;
        int32_t orangeAbove;
        bool passes;
    };
    const BarCase cases[] = {
        {"both tests pass", 50, 10, 0, true},     {"49 label pixels", 49, 10, 0, false},
        {"orange above only", 50, 0, 10, true},   {"9 orange pixels", 50, 9, 0, false},
        {"9 below and 9 above", 50, 9, 9, false},
    };
    const Scene scene = PanelScene({18});
    const Point bar = *practice::SceneAnchor(scene);
    for (const BarCase& c : cases) {
        GameScreen screen;
        Show(screen, scene);
        const Rect label = Around(bar, 35, -8, 140, 10);
        const Rect below = Around(bar, 20, 12, 30, 28);
        const Rect above = Around(bar, 20, -23, 30, -7);
        for (const Rect& r : {label, below, above}) Paint(r, kWhite);
        PaintCount(label, c.labelPixels, kBlack);
        PaintCount(below, c.orangeBelow, kOrange);
        PaintCount(above, c.orangeAbove, kOrange);
        EXPECT_EQ(PassesYellowBarTests(kPictureWindow, bar, DisplayScale()), c.passes) << c.name;
        EXPECT_EQ(screen.DetectYellowButton(), c.passes ? 'X' : '.') << c.name;
    }
}

std::string Letters(const CardList& cards) {
    std::string out;
    for (const card& c : cards) {
        if (!out.empty()) out += ' ';
        out += c.rank;
        out += c.suit;
    }
    return out;
}

TEST_F(TableReadingTest, CardsAreReadInBothInksWithTensAndEmptyPlaces) {
    struct CardCase {
        const char* cards;
        const char* expected;
    };
    const CardCase cases[] = {
        {"th 9d qs jc ah .. ..", "th 9d qs jc ah .. .."},
        {"tc ts 2h 3d 4s 5c 6h", "tc ts 2h 3d 4s 5c 6h"},
        {"kh 7c .. .. .. .. ..", "kh 7c .. .. .. .. .."},
        {".. .. .. .. .. .. ..", ".. .. .. .. .. .. .."},
        {"8d td as kc qh jd 9s", "8d td as kc qh jd 9s"},
    };
    for (const CardCase& c : cases) {
        GameScreen screen;
        Show(screen, TableScene({}, std::string("cards ") + c.cards));
        screen.ReadElements();
        EXPECT_EQ(Letters(TableCards), c.expected);
    }
}

TEST_F(TableReadingTest, CardPositionIsTheRankBoxCornerMovedIntoThePrint) {
    GameScreen screen;
    Show(screen, TableScene({}, "cards ah kd qs jc 2h 3h 4h"));
    screen.ReadCards();
    ASSERT_EQ(TableCards.size(), 7u);
    const Point a = screen.Anchor();
    EXPECT_EQ((Point{TableCards[0].x, TableCards[0].y}), (Point{a.x - 317, a.y + 39}));
    EXPECT_EQ((Point{TableCards[1].x, TableCards[1].y}), (Point{a.x - 243, a.y + 39}));
    EXPECT_EQ((Point{TableCards[2].x, TableCards[2].y}), (Point{a.x - 371, a.y - 127}));
    EXPECT_EQ((Point{TableCards[6].x, TableCards[6].y}), (Point{a.x - 171, a.y - 127}));
}

Image CropOfSlot(const GameScreen& screen, int32_t slot) {
    const Rect& r = screen.ElementRect(slot);
    Image out;
    CropBitmap(SnapshotBitmap, r.left, r.top, r.right, r.bottom, out);
    return out;
}

TEST_F(TableReadingTest, ElementImagesKeepTheFirstSightingExceptYellowBetAndCall) {
    GameScreen screen;
    Show(screen, TableScene({18, 19, 20, 22}, "fold plain"));
    screen.ReadElements();
    const Image firstFold = CropOfSlot(screen, FoldButton);
    EXPECT_EQ(ElementImages[FoldButton], firstFold);
    for (const int32_t slot : {18, 19, 20}) {
        EXPECT_EQ(ElementImages[static_cast<size_t>(slot)], CropOfSlot(screen, slot)) << slot;
    }
    EXPECT_TRUE(ElementImages[CheckButton].Empty());

    Show(screen, TableScene({21, 22}, "fold light"));
    screen.ReadElements();
    EXPECT_EQ(ElementImages[FoldButton], firstFold);
    EXPECT_NE(CropOfSlot(screen, FoldButton), firstFold);
    EXPECT_FALSE(ElementImages[CheckButton].Empty());
    for (const int32_t slot : {18, 19, 20}) {
        EXPECT_TRUE(ElementImages[static_cast<size_t>(slot)].Empty()) << slot;
    }
}

TEST_F(TableReadingTest, PanelReadKeepsBetAndCallImages) {
    GameScreen screen;
    Show(screen, TableScene({19, 20}));
    screen.ReadElements();
    Show(screen, PanelScene({18}));
    screen.ReadElements();
    EXPECT_FALSE(ElementImages[BetButton].Empty());
    EXPECT_FALSE(ElementImages[CallButton].Empty());
    EXPECT_FALSE(ElementImages[YellowButton].Empty());
}

TEST_F(TableReadingTest, LayoutPlacesEverySlotAroundTheAnchor) {
    GameScreen screen;
    screen.AdoptGameArea(kPictureWindow, {500, 300});
    struct SlotCase {
        int32_t slot;
        Rect expected;
    };
    // Worked by hand from the anchor (500, 300).
    const SlotCase cases[] = {
        {0, {0, 10, 0, 10}},        {11, {0, 10, 0, 10}},       {12, {370, 624, 416, 665}},
        {13, {221, 246, 307, 323}}, {14, {98, 126, 465, 392}},  {15, {98, 126, 465, 392}},
        {16, {98, 126, 465, 392}},  {17, {98, 126, 465, 392}},  {18, {370, 624, 416, 665}},
        {19, {437, 338, 529, 357}}, {20, {334, 339, 422, 372}}, {21, {334, 339, 422, 372}},
        {22, {334, 387, 422, 420}}, {23, {0, 10, 0, 10}},       {24, {321, 380, 352, 406}},
        {25, {0, 10, 0, 10}},
    };
    for (const SlotCase& c : cases) EXPECT_EQ(screen.ElementRect(c.slot), c.expected) << c.slot;
}

}  // namespace
}  // namespace solvane::testing
