// The hint panel's decisions: which element picture goes where, the marker and its blink.

#include <gtest/gtest.h>

#include <initializer_list>

#include "app/hint_display_model.h"
#include "engine/engine_state.h"
#include "engine/table_state.h"

namespace solvane::testing {
namespace {

TableState StateWith(std::initializer_list<int32_t> slots) {
    TableState state(kTableStateLength, '.');
    for (const int32_t slot : slots) state[static_cast<size_t>(slot)] = 'X';
    return state;
}

class HintDisplayTest : public ::testing::Test {
  protected:
    void TearDown() override { EngineClickPoint.Store({-1, -1}); }

    HintDisplayModel model_;
};

TEST_F(HintDisplayTest, BeforeAnyStateOnlyTheBackgroundIsShown) {
    model_.SetAdvice({CallButton});
    const HintPaint paint = model_.Paint(true);
    EXPECT_FALSE(paint.hasState);
    EXPECT_EQ(paint.elementSlot, -1);
    EXPECT_EQ(paint.markerStyle, 0);
    // A paint that stops early does not move the blink on.
    EXPECT_EQ(model_.PaintCount(), 0);
    EXPECT_FALSE(model_.BlinkPhase());
}

struct PictureCase {
    const char* name;
    TableState shown;
    Advice advice;
    int32_t slot;  // -1: no picture
    Point pictureAt;
    bool marker;
    Point markerAt;
};

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, PictureAndMarkerOfTheFirstPaint) {
    const PictureCase& c = GetParam();
    HintDisplayModel model;
    model.SetTableState(c.shown);
    model.SetAdvice(c.advice);
    const HintPaint paint = model.Paint(true);
    EXPECT_TRUE(paint.hasState);
    EXPECT_EQ(paint.elementSlot, c.slot);
    if (c.slot >= 0) {
        EXPECT_EQ(paint.elementAt, c.pictureAt);
    }
    EXPECT_EQ(paint.markerStyle, c.marker ? kMarkerGem : 0);
    if (c.marker) {
        EXPECT_EQ(paint.markerAt, c.markerAt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureTest,
    ::testing::Values(
        // A dialog picture wins over the action buttons; the gem is centred on its point.
        PictureCase{"PlayAgainOverBet", StateWith({15, 19}), {15}, 15, {60, 80}, true, {48, 68}},
        // The advised action button's picture, not the first one shown.
        PictureCase{"CallNotBet", StateWith({19, 20}), {20}, 20, {61, 60}, true, {49, 48}},
        PictureCase{
            "FoldAmongAll", StateWith({19, 20, 21, 22}), {22}, 22, {63, 60}, true, {51, 48}},
        // The advised button is not on the screen: the marker alone.
        PictureCase{"MarkerOnly", StateWith({19}), {20}, -1, {}, true, {49, 48}},
        // No advice: no marker, no action picture, but the dialog picture still.
        PictureCase{"EmptyAdviceDialog", StateWith({13, 20}), {}, 13, {60, 80}, false, {}},
        PictureCase{"EmptyAdviceAction", StateWith({19, 20}), {}, -1, {}, false, {}},
        // The yellow button is the last dialog slot and takes the (60, 60) place.
        PictureCase{"Yellow", StateWith({18, 19}), {18}, 18, {60, 60}, true, {48, 48}},
        // Only the first code of an advice counts.
        PictureCase{"FirstCode", StateWith({19, 21}), {21, 19}, 21, {62, 60}, true, {50, 48}}),
    [](const ::testing::TestParamInfo<PictureCase>& param) { return param.param.name; });

TEST_F(HintDisplayTest, EngineCodeMarksTheWorkersPointOrNothing) {
    model_.SetTableState(StateWith({}));
    EngineClickPoint.Store({-1, -1});
    model_.SetAdvice({kEngineClickPointCode});
    EXPECT_EQ(model_.HintMarker(), HintDisplayModel::kNoMarker);
    EXPECT_EQ(model_.Paint(true).markerStyle, 0);

    EngineClickPoint.Store({300, 200});
    model_.SetAdvice({kEngineClickPointCode});
    EXPECT_EQ(model_.HintMarker(), (Point{301, 206}));
    const HintPaint paint = model_.Paint(true);
    EXPECT_EQ(paint.markerStyle, kMarkerGem);
    EXPECT_EQ(paint.markerAt, (Point{289, 194}));
    EXPECT_EQ(paint.elementSlot, -1);
}

// The marker's visibility over the paints after one SetAdvice.
std::vector<bool> MarkerOverPaints(HintDisplayModel& model, bool alwaysHint, int32_t paints) {
    std::vector<bool> shown;
    for (int32_t i = 0; i < paints; ++i) shown.push_back(model.Paint(alwaysHint).markerStyle != 0);
    return shown;
}

TEST_F(HintDisplayTest, WithAlwaysHintTheMarkerBlinksForSevenPaintsThenGoes) {
    model_.SetTableState(StateWith({19, 20}));
    model_.SetAdvice({CallButton});
    EXPECT_EQ(
        MarkerOverPaints(model_, true, 10),
        (std::vector<bool>{true, false, true, false, true, false, true, false, false, false}));
    EXPECT_EQ(model_.HintMarker(), HintDisplayModel::kNoMarker);
}

TEST_F(HintDisplayTest, WithoutAlwaysHintTheMarkerShowsOnceAndTheActionPictureWithIt) {
    model_.SetTableState(StateWith({19, 20}));
    model_.SetAdvice({CallButton});
    const HintPaint first = model_.Paint(false);
    EXPECT_EQ(first.markerStyle, kMarkerGem);
    EXPECT_EQ(first.elementSlot, CallButton);
    const HintPaint second = model_.Paint(false);
    EXPECT_EQ(second.markerStyle, 0);
    // The action picture stands only while the marker does.
    EXPECT_EQ(second.elementSlot, -1);
}

TEST_F(HintDisplayTest, RepeatingTheAdviceKeepsTheBlinkAndANewOneShowsAtOnce) {
    model_.SetTableState(StateWith({19, 20, 22}));
    model_.SetAdvice({CallButton});
    model_.Paint(true);  // shown; the phase flips to hidden
    ASSERT_TRUE(model_.BlinkPhase());

    model_.SetAdvice({CallButton});
    EXPECT_TRUE(model_.BlinkPhase());
    EXPECT_EQ(model_.PaintCount(), 0);
    EXPECT_EQ(model_.Paint(true).markerStyle, 0);  // the hidden half of the blink

    model_.Paint(true);  // shown; the phase is back to hidden
    ASSERT_TRUE(model_.BlinkPhase());
    model_.SetAdvice({FoldButton});
    EXPECT_FALSE(model_.BlinkPhase());
    EXPECT_EQ(model_.SavedMarker(), (Point{63, 60}));
    EXPECT_EQ(model_.Paint(true).markerStyle, kMarkerGem);
}

TEST_F(HintDisplayTest, AnEmptyAdviceAfterAMarkerResetsTheBlink) {
    model_.SetTableState(StateWith({20}));
    model_.SetAdvice({CallButton});
    model_.Paint(true);
    model_.SetAdvice({});
    EXPECT_FALSE(model_.BlinkPhase());
    EXPECT_EQ(model_.SavedMarker(), HintDisplayModel::kNoMarker);
    EXPECT_EQ(model_.MarkerStyle(), kMarkerGem);
}

// The window repaints only when NextPaint differs from the last paint: a still table without a
// marker needs none, a blinking marker needs every one, and a shown-once marker one more to go.
TEST_F(HintDisplayTest, NextPaintForetellsThePaintWithoutMovingTheBlink) {
    model_.SetTableState(StateWith({12}));
    HintPaint last = model_.Paint(true);
    model_.SetTableState(StateWith({12}));
    EXPECT_EQ(model_.NextPaint(true), last);
    model_.SetTableState(StateWith({13}));
    EXPECT_NE(model_.NextPaint(true), last);
    last = model_.Paint(true);

    model_.SetTableState(StateWith({19, 20}));
    for (int32_t pass = 0; pass < 4; ++pass) {
        model_.SetAdvice({CallButton});
        const int32_t countBefore = model_.PaintCount();
        const bool phaseBefore = model_.BlinkPhase();
        const HintPaint next = model_.NextPaint(true);
        EXPECT_EQ(model_.PaintCount(), countBefore);
        EXPECT_EQ(model_.BlinkPhase(), phaseBefore);
        EXPECT_NE(next, last) << "pass " << pass;
        last = model_.Paint(true);
        EXPECT_EQ(next, last);
    }

    model_.SetAdvice({FoldButton});
    last = model_.Paint(false);
    ASSERT_NE(last.markerStyle, 0);
    EXPECT_NE(model_.NextPaint(false), last);
    last = model_.Paint(false);
    EXPECT_EQ(model_.NextPaint(false), last);
}

TEST_F(HintDisplayTest, AShortStateDrawsWhatItHoldsAndNeverRaises) {
    model_.SetTableState("..............X");  // 15 long: X at 14
    model_.SetAdvice({FoldButton});
    const HintPaint paint = model_.Paint(true);
    EXPECT_EQ(paint.elementSlot, NoButton);
    EXPECT_EQ(paint.markerStyle, kMarkerGem);
}

}  // namespace
}  // namespace solvane::testing
