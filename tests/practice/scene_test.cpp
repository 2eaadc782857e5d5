#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/noise.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"

namespace solvane::practice {
namespace {

Scene WithShown(SceneKind kind, std::initializer_list<int32_t> slots) {
    Scene scene;
    scene.kind = kind;
    for (int32_t slot : slots) scene.shown[static_cast<size_t>(slot)] = 'X';
    return scene;
}

struct ValidityCase {
    const char* name;
    std::function<Scene()> make;
    bool valid;
};

TEST(SceneTest, ValidationRefusesScenesThatCannotBeDrawn) {
    const ValidityCase cases[] = {
        {"plain table", [] { return Scene{}; }, true},
        {"decision",
         [] {
             return WithShown(SceneKind::Table, {CallButton, BetButton, FoldButton});
         },
         true},
        {"call and check in one place",
         [] {
             return WithShown(SceneKind::Table, {CallButton, CheckButton});
         },
         false},
        {"two dialogs at once",
         [] {
             return WithShown(SceneKind::Table, {OkButton, YesButton});
         },
         false},
        {"yes and no together",
         [] {
             return WithShown(SceneKind::Table, {YesButton, NoButton});
         },
         true},
        {"unnamed slot", [] { return WithShown(SceneKind::Table, {12}); }, false},
        {"panel without its yellow button", [] { return WithShown(SceneKind::Panel, {NoButton}); },
         false},
        {"panel with a table button",
         [] {
             return WithShown(SceneKind::Panel, {YellowButton, BetButton});
         },
         false},
        {"no game with an element", [] { return WithShown(SceneKind::NoGame, {OkButton}); }, false},
        {"content too small for the table",
         [] {
             Scene s;
             s.windowWidth = 700;
             return s;
         },
         false},
        {"content slightly short of 600 rows",
         [] {
             Scene s;
             s.windowHeight -= 10;
             return s;
         },
         true},
        {"site bar too low for the home icon search",
         [] {
             Scene s;
             s.contentOrigin.y = 100;
             return s;
         },
         false},
        {"card twice",
         [] {
             Scene s;
             s.cards[0] = {'a', 'h'};
             s.cards[3] = {'a', 'h'};
             return s;
         },
         false},
        {"half a card",
         [] {
             Scene s;
             s.cards[0] = {'a', '.'};
             return s;
         },
         false},
        {"cards on a panel",
         [] {
             Scene s = WithShown(SceneKind::Panel, {YellowButton});
             s.cards[0] = {'a', 'h'};
             return s;
         },
         false},
        {"short element list",
         [] {
             Scene s;
             s.shown = "XX";
             return s;
         },
         false},
    };
    for (const ValidityCase& c : cases) {
        const std::string error = ValidateScene(c.make());
        EXPECT_EQ(error.empty(), c.valid) << c.name << ": " << error;
        EXPECT_EQ(RenderScene(c.make()).Empty(), !c.valid) << c.name;
    }
}

TEST(SceneTest, TextFormRoundTripsRandomScenes) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        const Scene scene = RandomScene(seed);
        Scene parsed;
        std::string error;
        ASSERT_TRUE(ParseScene(FormatScene(scene), parsed, error)) << error;
        EXPECT_EQ(FormatScene(parsed), FormatScene(scene));
        EXPECT_TRUE(RenderScene(parsed) == RenderScene(scene)) << "seed " << seed;
    }
}

TEST(SceneTest, TextFormRefusesMalformedLinesNamingTheLine) {
    const struct {
        const char* text;
        const char* lineMention;
    } cases[] = {
        {"kind table\nkind casino\n", "line 2"},
        {"window 864\n", "line 1"},
        {"window 864 x\n", "line 1"},
        {"# comment\n\nbet green plain\n", "line 3"},
        {"cards ah kh\n", "line 1"},
        {"colour red\n", "line 1"},
        {"noise 5\n", "line 1"},
    };
    for (const auto& c : cases) {
        Scene scene;
        std::string error;
        EXPECT_FALSE(ParseScene(c.text, scene, error)) << c.text;
        EXPECT_NE(error.find(c.lineMention), std::string::npos) << error;
    }
    Scene scene;
    std::string error;
    EXPECT_FALSE(ParseScene("shown ....................XX....\n", scene, error));
    EXPECT_TRUE(
        ParseScene("kind panel\nshown ..................X.......  # yellow\n", scene, error))
        << error;
}

TEST(SceneTest, RandomScenesAreValidAndDeterministic) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        const Scene scene = RandomScene(seed);
        EXPECT_EQ(ValidateScene(scene), "") << "seed " << seed;
        EXPECT_EQ(FormatScene(scene), FormatScene(RandomScene(seed)));
    }
    EXPECT_TRUE(RenderScene(RandomScene(11)) == RenderScene(RandomScene(11)));
}

// A picture drawn into a reused buffer is the picture drawn afresh, whatever the buffer held:
// another scene of the same size, one of another size, or nothing; an invalid scene empties it.
TEST(SceneTest, DrawingIntoAReusedPictureGivesTheFreshPicture) {
    Image picture;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        const Scene scene = RandomScene(seed);
        RenderScene(scene, picture);
        EXPECT_TRUE(picture == RenderScene(scene)) << "seed " << seed;
    }
    Scene noisy;
    noisy.noise = 60;
    const Scene plain = WithShown(SceneKind::Panel, {YellowButton});
    RenderScene(noisy, picture);
    RenderScene(plain, picture);
    EXPECT_TRUE(picture == RenderScene(plain));
    Scene invalid;
    invalid.windowWidth = 0;
    RenderScene(invalid, picture);
    EXPECT_TRUE(picture.Empty());
}

// Over seeds, every element, arrangement, colouring, card, ink, anchor kind and the windows
// without a game turn up.
TEST(SceneTest, RandomScenesCoverEveryCase) {
    std::set<std::string> seen;
    for (uint64_t seed = 0; seed < 600; ++seed) {
        const Scene s = RandomScene(seed);
        const std::string kind = s.kind == SceneKind::Table   ? "table"
                                 : s.kind == SceneKind::Panel ? "panel"
                                                              : "none";
        seen.insert("kind " + kind);
        if (s.kind == SceneKind::NoGame) {
            seen.insert(s.noGameView == NoGameView::Desktop ? "desktop" : "document");
        }
        if (s.kind == SceneKind::Table) seen.insert(s.hide157 ? "anchor 183" : "anchor 157");
        for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
            if (const auto place = PlaceOf(s, slot)) {
                seen.insert(kind + " element " + std::to_string(slot));
                seen.insert("template " + std::to_string(place->templateId));
            }
        }
        for (const CardFace& face : s.cards) {
            if (!face.Empty()) seen.insert("card " + CardText(face));
        }
        if (s.noise > 0) seen.insert("noise");
        if (s.windowWidth - 16 != 848 || s.windowHeight - s.contentOrigin.y - 8 != 600) {
            seen.insert("other content size");
        }
    }
    std::vector<std::string> wanted = {"kind table", "kind panel", "kind none",
                                       "desktop",    "document",   "anchor 183",
                                       "anchor 157", "noise",      "other content size"};
    for (int32_t slot : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}) {
        wanted.push_back("table element " + std::to_string(slot));
    }
    for (int32_t slot : {14, 15, 16, 17, 18})
        wanted.push_back("panel element " + std::to_string(slot));
    for (int32_t id = 166; id <= 182; ++id) wanted.push_back("template " + std::to_string(id));
    for (int32_t id : {996, 997, 998}) wanted.push_back("template " + std::to_string(id));
    for (char suit : std::string("hcds")) {
        for (char rank : std::string("23456789tjqka")) {
            wanted.push_back(std::string("card ") + rank + suit);
        }
    }
    for (const std::string& item : wanted) EXPECT_TRUE(seen.count(item)) << item;
}

TEST(NoiseTest, StaysWithinTheAmountAndRepeatsForTheSameSeed) {
    Image base(40, 30);
    for (int32_t y = 0; y < base.Height(); ++y) {
        for (int32_t x = 0; x < base.Width(); ++x) {
            base.Set(x, y, Bgr{static_cast<uint8_t>(x * 6), 128, static_cast<uint8_t>(250 - y)});
        }
    }
    Image a = base;
    Image b = base;
    Image c = base;
    AddNoise(a, 9, 3);
    AddNoise(b, 9, 3);
    AddNoise(c, 9, 4);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    int32_t changed = 0;
    for (int32_t y = 0; y < base.Height(); ++y) {
        for (int32_t x = 0; x < base.Width(); ++x) {
            const Bgr before = base.At(x, y);
            const Bgr after = a.At(x, y);
            EXPECT_LE(std::abs(after.g - before.g), 9);
            EXPECT_LE(std::abs(after.b - before.b), 9);
            EXPECT_LE(std::abs(after.r - before.r), 9);
            changed += before == after ? 0 : 1;
        }
    }
    EXPECT_GT(changed, base.Width() * base.Height() / 2);
    Image untouched = base;
    AddNoise(untouched, 0, 3);
    EXPECT_TRUE(untouched == base);
}

}  // namespace
}  // namespace solvane::practice
