// The teach window's arrangement at every scale and size: every control inside the client area,
// none over another, each inside its group box, the picture the largest, and the picture alone
// taking what a larger window adds.
#include "app/teach_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "app/resource.h"

namespace solvane {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A drop-down list's rectangle includes its open list, which may lie over what is below.
bool IsDropDown(int32_t id) {
    return id == IDC_TEACH_WINDOWS || id == IDC_TEACH_ZOOM ||
           (id >= IDC_TEACH_CARD_FIRST && id <= IDC_TEACH_CARD_LAST);
}

// The group box whose controls these are; 0 for a control of no group.
int32_t GroupOf(int32_t id) {
    if (id >= IDC_TEACH_ANCHOR_STATUS && id <= IDC_TEACH_KIND_PANEL) return IDC_TEACH_ANCHOR_GROUP;
    if (id >= IDC_TEACH_SHOWS_FIRST && id <= IDC_TEACH_SHOWS_LAST) return IDC_TEACH_SHOWS_GROUP;
    if (id >= IDC_TEACH_CARD_FIRST && id <= IDC_TEACH_CARDS_TEXT) return IDC_TEACH_CARDS_GROUP;
    return 0;
}

// What a user sees of a control: a drop-down list's closed field is one text row high.
Rect Visible(const TeachControlPlace& place, int32_t row) {
    Rect rect = place.rect;
    if (IsDropDown(place.id)) rect.bottom = rect.top + row;
    return rect;
}

// Every control id of the window, in runs.
constexpr std::pair<int32_t, int32_t> kIdRanges[] = {
    {IDC_TEACH_TAKE_PICTURE, IDC_TEACH_PICTURE},
    {IDC_TEACH_ANCHOR_GROUP, IDC_TEACH_KIND_PANEL},
    {IDC_TEACH_SHOWS_GROUP, IDC_TEACH_SHOWS_LAST},
    {IDC_TEACH_CARDS_GROUP, IDC_TEACH_CLOSE},
};

struct LayoutCase {
    int32_t percent;
    int32_t lineHeight;  // the message font's line at that scale
    int32_t width;       // 0: the minimum client area
    int32_t height;
};

TEST(TeachLayout, EveryControlFitsApartAndInItsGroupAtEveryScaleAndSize) {
    const LayoutCase cases[] = {
        {100, 13, 0, 0},       {100, 13, 1280, 960},  {125, 16, 0, 0},
        {125, 16, 1600, 1000}, {150, 20, 0, 0},       {150, 20, 1920, 1080},
        {200, 26, 0, 0},       {200, 26, 2560, 1440}, {100, 20, 0, 0},  // a large font at 100 %
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << " % " << c.width << " x " << c.height);
        const DisplayScale scale = *DisplayScale::FromFactor(c.percent / 100.0);
        const ClientSize minimum = TeachMinimumClient(scale, c.lineHeight);
        const int32_t width = c.width == 0 ? minimum.width : c.width;
        const int32_t height = c.height == 0 ? minimum.height : c.height;
        const Rect client{0, 0, width, height};
        const auto places = LayOutTeachWindow({width, height, scale, c.lineHeight});
        std::map<int32_t, Rect> byId;
        for (const auto& place : places) {
            EXPECT_TRUE(byId.emplace(place.id, place.rect).second) << "twice: " << place.id;
        }
        for (const auto& [first, last] : kIdRanges) {
            for (int32_t id = first; id <= last; ++id) EXPECT_EQ(byId.count(id), 1u) << id;
        }
        const int32_t row = std::max(c.lineHeight + scale.Px(10), scale.Px(24));
        for (const auto& a : places) {
            const Rect shown = Visible(a, row);
            EXPECT_GT(shown.right, shown.left) << a.id;
            EXPECT_GT(shown.bottom, shown.top) << a.id;
            EXPECT_TRUE(Inside(shown, client)) << a.id;
            if (const int32_t group = GroupOf(a.id); group != 0) {
                EXPECT_TRUE(Inside(shown, byId[group])) << a.id << " outside its group";
            }
            for (const auto& b : places) {
                if (a.id >= b.id || IsTeachGroupBox(a.id) || IsTeachGroupBox(b.id)) continue;
                EXPECT_FALSE(Overlap(shown, Visible(b, row))) << a.id << " over " << b.id;
            }
        }
        for (const int32_t group :
             {IDC_TEACH_ANCHOR_GROUP, IDC_TEACH_SHOWS_GROUP, IDC_TEACH_CARDS_GROUP}) {
            for (const int32_t other : {IDC_TEACH_ANCHOR_GROUP, IDC_TEACH_SHOWS_GROUP,
                                        IDC_TEACH_CARDS_GROUP, IDC_TEACH_PICTURE}) {
                if (group == other) continue;
                EXPECT_FALSE(Overlap(byId[group], byId[other])) << group;
            }
        }
        const Rect picture = byId[IDC_TEACH_PICTURE];
        EXPECT_GE(picture.right - picture.left, scale.Px(320));
        EXPECT_GE(picture.bottom - picture.top, scale.Px(240));
    }
}

TEST(TeachLayout, ALargerWindowGivesItsRoomToThePictureAndKeepsThePanelsSize) {
    const DisplayScale scale = *DisplayScale::FromFactor(1.5);
    const ClientSize minimum = TeachMinimumClient(scale, 20);
    const auto small = LayOutTeachWindow({minimum.width, minimum.height, scale, 20});
    const auto large = LayOutTeachWindow({minimum.width + 300, minimum.height + 200, scale, 20});
    ASSERT_EQ(small.size(), large.size());
    for (size_t i = 0; i < small.size(); ++i) {
        SCOPED_TRACE(small[i].id);
        const Rect& a = small[i].rect;
        const Rect& b = large[i].rect;
        if (small[i].id == IDC_TEACH_PICTURE) {
            EXPECT_EQ(b.right - b.left, a.right - a.left + 300);
            EXPECT_EQ(b.bottom - b.top, a.bottom - a.top + 200);
        } else if (small[i].id != IDC_TEACH_WINDOWS && small[i].id != IDC_TEACH_READING &&
                   small[i].id != IDC_TEACH_PROGRESS) {
            EXPECT_EQ(b.right - b.left, a.right - a.left) << "keeps its width";
        }
    }
    // Smaller than the minimum is laid out as the minimum.
    const auto tiny = LayOutTeachWindow({10, 10, scale, 20});
    for (size_t i = 0; i < small.size(); ++i) EXPECT_EQ(tiny[i].rect, small[i].rect);
}

}  // namespace
}  // namespace solvane
