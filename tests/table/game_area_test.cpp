// The search passes: phase order, holding the anchor, moves and resizes, zoom reset, content
// fit, the panel anchor's checks, the second table piece and the mouse-button rule.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fake/fake_system.h"
#include "table/game_screen.h"
#include "tests/table/desktop_fixture.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"

namespace solvane::testing {
namespace {

using platform::WindowHandle;
using practice::Scene;

TEST_F(DesktopTest, PassesSweepSixRegionsInOrderWhileNothingIsFound) {
    AddPlain(0, 0, 900, 700, kChromeClass, "Empty page");
    GameScreen screen;
    const int32_t expected[] = {1, 2, 3, 4, 5, 6, 1, 2};
    for (const int32_t phase : expected) {
        EXPECT_FALSE(screen.FindGameArea());
        EXPECT_EQ(GameSearch.SearchPhase, phase);
    }
}

TEST_F(DesktopTest, FoundAnchorIsHeldInPhaseSevenAndSurvivesAMoveButNotAResize) {
    const Scene scene = SceneFrom("kind table");
    const WindowHandle game = AddGame(scene, 40, 30);
    GameScreen screen;
    // The default table puts the 183 piece in the top-left quarter: found at the first pass.
    ASSERT_EQ(SearchUntilFound(screen), 1);
    EXPECT_EQ(screen.Anchor(), practice::TableAnchor(scene));
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(GameSearch.SearchPhase, 7);

    system_.desktop.MoveTo(game, 300, 200);
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(GameSearch.SearchPhase, 7);

    // One pixel wider: the next pass searches afresh from the next phase of the sweep.
    system_.desktop.ResizeWindow(game, scene.windowWidth + 1, scene.windowHeight);
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(GameSearch.SearchPhase, 1);
}

TEST_F(DesktopTest, TablePieceOneEightyThreeStandsInForOneFiftySeven) {
    const Scene scene = SceneFrom("kind table\nhide157 1");
    AddGame(scene, 0, 0);
    GameScreen screen;
    ASSERT_GT(SearchUntilFound(screen), 0);
    const Point anchor = practice::TableAnchor(scene);
    EXPECT_EQ(screen.Anchor(), anchor);
    EXPECT_EQ(GameSearch.lastMatch, (Point{anchor.x - 508, anchor.y - 22}));
    EXPECT_EQ(GameSearch.anchorKind, AnchorKind::TableAnchor);
    // Held around the piece's own centre.
    EXPECT_TRUE(screen.FindGameArea());
    EXPECT_EQ(screen.Anchor(), anchor);
}

// A picture of width w with the scene's picture in its left part; the rest mid grey.
Image WidenedPicture(const Scene& scene, int32_t width) {
    const Image picture = practice::RenderScene(scene);
    Image wide(width, picture.Height());
    for (uint8_t& byte : wide.Bytes()) byte = 128;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        std::memcpy(wide.Row(y), picture.Row(y), static_cast<size_t>(picture.Width()) * 3);
    }
    return wide;
}

TEST_F(DesktopTest, PanelOnLeftOnlyWhenTheAnchorIsLeftOfTheThird) {
    const Scene scene = SceneFrom("kind panel\nshown " + StateWith({18}));
    const Point bar = *practice::SceneAnchor(scene);
    struct ThirdCase {
        int32_t width;
        bool onLeft;
    };
    // The anchor's x is exactly w / 3 at the first width.
    const ThirdCase cases[] = {{bar.x * 3, false}, {bar.x * 3 + 3, true}};
    for (const ThirdCase& c : cases) {
        const WindowHandle window = system_.desktop.AddWindow(0, 0, WidenedPicture(scene, c.width),
                                                              kChromeClass, "Practice table");
        system_.desktop.SetForegroundWindow(window);
        ResetGameSearch();
        GameScreen screen;
        ASSERT_GT(SearchUntilFound(screen, 14), 0) << c.width;
        EXPECT_EQ(GameSearch.anchorKind, AnchorKind::PanelAnchor);
        EXPECT_EQ(screen.Anchor(), bar);
        EXPECT_EQ(GameSearch.PanelOnLeft, c.onLeft) << c.width;
        system_.desktop.RemoveWindow(window);
    }
}

TEST_F(DesktopTest, YellowBarFailingItsLabelTestGivesWayToTheTableInTheSamePass) {
    const Scene scene = SceneFrom("kind table\nshown " + StateWith({18}));
    const Point bar = practice::YellowBarCentre(scene);
    const Point table = practice::TableAnchor(scene);
    struct LabelCase {
        bool labelPainted;
        AnchorKind kind;
        Point anchor;
    };
    const LabelCase cases[] = {{false, AnchorKind::PanelAnchor, bar},
                               {true, AnchorKind::TableAnchor, table}};
    for (const LabelCase& c : cases) {
        // 700 rows high: phase 6's strip (rows 320 to 380) holds both the bar and piece 157.
        const Image rendered = practice::RenderScene(scene);
        Image picture(rendered.Width(), 700);
        for (int32_t y = 0; y < picture.Height(); ++y) {
            std::memcpy(picture.Row(y), rendered.Row(y), static_cast<size_t>(rendered.Stride()));
        }
        if (c.labelPainted) {
            for (int32_t y = bar.y - 8; y <= bar.y + 10; ++y) {
                for (int32_t x = bar.x + 35; x <= bar.x + 140; ++x)
                    picture.Set(x, y, {255, 255, 255});
            }
        }
        const WindowHandle window =
            system_.desktop.AddWindow(0, 0, std::move(picture), kChromeClass, "Practice table");
        system_.desktop.SetForegroundWindow(window);
        ResetGameSearch();
        GameScreen screen;
        ASSERT_FALSE(screen.FindGameArea());
        GameSearch.SearchPhase = 5;
        EXPECT_TRUE(screen.FindGameArea());
        EXPECT_EQ(GameSearch.SearchPhase, 6);
        EXPECT_EQ(GameSearch.anchorKind, c.kind);
        EXPECT_EQ(screen.Anchor(), c.anchor);
        system_.desktop.RemoveWindow(window);
    }
}

TEST_F(DesktopTest, ZoomResetGoesOnceToANewForegroundBrowserAfterThreeSeconds) {
    struct ZoomCase {
        const char* className;
        bool foreground;
        bool edgeChild;
        bool expectKeys;
    };
    const ZoomCase cases[] = {
        {kChromeClass, true, false, true},
        {"MozillaWindowClass", true, false, true},
        {"IEFrame", true, false, true},
        {"ApplicationFrameWindow", true, true, true},
        {"ApplicationFrameWindow", true, false, false},
        {"Notepad", true, false, false},
        {kChromeClass, false, false, false},
    };
    for (const ZoomCase& c : cases) {
        system_.input.ClearLog();
        ResetGameSearch();
        const WindowHandle window = AddPlain(0, 0, 900, 700, c.className, "Page");
        if (c.edgeChild)
            system_.desktop.AddChild(window, {0, 0, 10, 10}, "Frame", "Microsoft Edge");
        if (!c.foreground) AddPlain(1000, 0, 300, 300, "Popup", "tip");
        GameScreen screen;
        const uint32_t start = system_.clock.TickCount();
        for (int32_t pass = 0; pass < 10; ++pass) {
            const bool due = system_.clock.TickCount() - start >= 3000;
            screen.FindGameArea();
            const size_t keys = KeyInputs().size();
            if (!c.expectKeys || !due) {
                EXPECT_EQ(keys, 0u) << c.className << " pass " << pass;
            } else {
                EXPECT_EQ(keys, 4u) << c.className << " pass " << pass;
            }
            system_.clock.Advance(500);
        }
        if (c.expectKeys) {
            using platform::KeyInput;
            const std::vector<KeyInput> ctrlZero{
                {0x11, 0}, {0x30, 0}, {0x30, platform::kKeyUpFlag}, {0x11, platform::kKeyUpFlag}};
            EXPECT_EQ(KeyInputs(), ctrlZero) << c.className;
        }
        for (const platform::FakeWindow& w : std::vector(system_.desktop.Windows())) {
            system_.desktop.RemoveWindow(w.handle);
        }
    }
}

// A browser whose content child follows the window's size, and whose page is drawn again
// for the new size, as the practice browser does.
class ContentFitTest : public DesktopTest {
  protected:
    WindowHandle AddBrowser(int32_t contentWidth, int32_t contentHeight,
                            const std::string& className = kChromeClass) {
        scene_ = SceneFrom("kind table");
        scene_.windowWidth = contentWidth + 2 * practice::kFrameWidth;
        scene_.windowHeight = contentHeight + scene_.contentOrigin.y + practice::kFrameWidth;
        const WindowHandle window = AddGame(scene_, 20, 20, className);
        content_ = system_.desktop.AddChild(window, ContentOffset(), "Chrome_RenderWidgetHostHWND");
        system_.desktop.Find(window)->onResize = [this](platform::FakeDesktop& desktop,
                                                        WindowHandle w) {
            platform::FakeWindow* browser = desktop.Find(w);
            scene_.windowWidth = browser->bounds.right - browser->bounds.left;
            scene_.windowHeight = browser->bounds.bottom - browser->bounds.top;
            browser->contents = practice::RenderScene(scene_);
            desktop.FindChild(content_)->offset = ContentOffset();
        };
        return window;
    }

    Rect ContentOffset() const {
        const Rect c = practice::ContentRect(scene_);
        return {c.left, c.top, c.right + 1, c.bottom + 1};
    }

    Rect ContentSize() const {
        Rect r;
        system_.desktop.WindowRect(content_, r);
        return {0, 0, r.right - r.left, r.bottom - r.top};
    }

    Scene scene_;
    WindowHandle content_ = WindowHandle::None;
};

TEST_F(ContentFitTest, WrongHeightIsFixedFirstWithFiveSparePixelsThenTheWidth) {
    AddBrowser(848, 590);
    GameScreen screen;
    // Pass 1 finds the home icon; pass 2 fixes the height, pass 3 the width.
    screen.FindGameArea();
    EXPECT_EQ(ContentSize(), (Rect{0, 0, 848, 590}));
    system_.clock.Advance(500);
    screen.FindGameArea();
    EXPECT_EQ(ContentSize(), (Rect{0, 0, 853, 600}));
    system_.clock.Advance(500);
    screen.FindGameArea();
    EXPECT_EQ(ContentSize(), (Rect{0, 0, 848, 600}));
    system_.clock.Advance(500);
    screen.FindGameArea();
    EXPECT_EQ(ContentSize(), (Rect{0, 0, 848, 600}));
}

TEST_F(ContentFitTest, FirefoxIsNeverResized) {
    AddBrowser(900, 640, "MozillaWindowClass");
    GameScreen screen;
    for (int32_t pass = 0; pass < 10; ++pass) {
        screen.FindGameArea();
        system_.clock.Advance(500);
    }
    EXPECT_EQ(ContentSize(), (Rect{0, 0, 900, 640}));
    EXPECT_EQ(KeyInputs().size(), 4u);
}

TEST_F(DesktopTest, HeldMouseButtonKeepsTheLastReadUnchanged) {
    struct ButtonCase {
        bool swapped;
        int32_t heldKey;
    };
    // With swapped buttons the user's primary button is the right one.
    const ButtonCase cases[] = {{false, 0x01}, {true, 0x02}};
    for (const ButtonCase& c : cases) {
        system_.input.SetButtonsSwapped(c.swapped);
        const WindowHandle game =
            AddGame(SceneFrom("kind table\nshown " + StateWith({20, 22})), 0, 0);
        GameScreen screen;
        ASSERT_GT(SearchUntilFound(screen), 0);
        EXPECT_EQ(screen.ReadTable(), StateWith({20, 22}));

        system_.desktop.Find(game)->contents =
            practice::RenderScene(SceneFrom("kind table\nshown " + StateWith({21})));
        system_.input.SetKeyDown(c.heldKey, true);
        EXPECT_TRUE(screen.FindGameArea());
        EXPECT_EQ(screen.ReadTable(), StateWith({20, 22}));
        system_.input.SetKeyDown(c.heldKey, false);
        EXPECT_EQ(screen.ReadTable(), StateWith({21}));
        system_.desktop.RemoveWindow(game);
        ResetGameSearch();
    }
}

}  // namespace
}  // namespace solvane::testing
