// Window discovery against hostile desktops: names of any length and any bytes, thousands of
// windows, deep and wide child trees. Texts are read through the system's buffers, so only
// their first characters count; nothing may crash, and the game is still found once on top.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "table/game_screen.h"
#include "table/window_discovery.h"
#include "tests/table/desktop_fixture.h"

namespace solvane::testing {
namespace {

using platform::WindowHandle;

std::string RandomBytes(std::mt19937& random, size_t length) {
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

using HostileWindowsTest = DesktopTest;

TEST_F(HostileWindowsTest, OnlyTheTextTheSystemReadsDecidesACandidate) {
    struct NameCase {
        const char* name;
        std::string className;
        std::string title;
        bool candidate;
    };
    const std::string all = [] {
        std::string bytes;
        for (int32_t b = 1; b < 256; ++b) bytes += static_cast<char>(b);
        return bytes;
    }();
    const NameCase cases[] = {
        {"excluded class text past the 99 read", std::string(99, 'x') + "Button", "Game", true},
        {"excluded class text ending at 99", std::string(93, 'x') + "Button", "Game", false},
        {"a million bytes of class", "Button" + std::string(1'000'000, 'x'), "Game", false},
        {"store title past the 249 read", kChromeClass, std::string(249, 't') + "Microsoft Store",
         true},
        {"store title within it", kChromeClass, std::string(234, 't') + "Microsoft Store", false},
        {"a million bytes of title", kChromeClass, std::string(1'000'000, '\xff'), true},
        {"every byte but NUL in both", all, all, true},
        {"class of one NUL", std::string(1, '\0'), "Game", true},
    };
    for (const NameCase& c : cases) {
        const WindowHandle window = AddPlain(10, 10, 800, 600, c.className, c.title);
        const std::vector<WindowHandle> candidates = EnumerateGameCandidates();
        EXPECT_EQ(candidates.size() == 1 && candidates[0] == window, c.candidate) << c.name;
        system_.desktop.RemoveWindow(window);
    }
}

// 2,000 windows with names of random bytes and lengths (some very long), random states, one in ten
// large enough to be a candidate (the others cost every capture little to paint).
TEST_F(HostileWindowsTest, ThousandsOfRandomWindowsAboveTheGameThenTheGameOnTop) {
    practice::Scene scene;
    scene.shown = StateWith({CallButton, FoldButton});
    const WindowHandle game = AddGame(scene, 40, 30);
    std::mt19937 random(77);
    for (int32_t i = 0; i < 2000; ++i) {
        const size_t classLength = random() % 8 == 0 ? 20000 + random() % 50000 : random() % 300;
        const size_t titleLength = random() % 8 == 0 ? 20000 + random() % 50000 : random() % 600;
        const bool large = random() % 10 == 0;
        const auto side = [&random, large](int32_t most) {
            return 1 + static_cast<int32_t>(random() % static_cast<uint32_t>(large ? most : 60));
        };
        const int32_t left = static_cast<int32_t>(random() % 2400) - 300;
        const int32_t top = static_cast<int32_t>(random() % 1600) - 200;
        const WindowHandle w = system_.desktop.AddWindow(left, top, Image(side(900), side(700)),
                                                         RandomBytes(random, classLength),
                                                         RandomBytes(random, titleLength));
        system_.desktop.SetMinimized(w, random() % 5 == 0);
        system_.desktop.SetVisible(w, random() % 5 != 0);
    }
    const std::vector<WindowHandle> candidates = EnumerateGameCandidates();
    ASSERT_FALSE(candidates.empty());
    for (const WindowHandle w : candidates) {
        EXPECT_EQ(JudgeCandidate(system_.desktop, w).rule, CandidateRule::Candidate);
    }
    GameScreen screen;
    // The top-most candidate is searched and holds no game.
    EXPECT_EQ(SearchUntilFound(screen, 3), -1);
    EXPECT_EQ(screen.GameWindow(), candidates.front());

    system_.desktop.SetForegroundWindow(game);
    EXPECT_GT(SearchUntilFound(screen), 0);
    EXPECT_EQ(screen.GameWindow(), game);
}

TEST_F(HostileWindowsTest, DeepAndWideChildTreesAreSearchedToTheEnd) {
    practice::Scene scene;
    const WindowHandle game = AddGame(scene, 40, 30);
    // A chain 2,000 deep, its last child the content window.
    WindowHandle parent = game;
    for (int32_t depth = 0; depth < 2000; ++depth) {
        parent = system_.desktop.AddChild(parent, {0, 0, 864, 720}, "Intermediate D3D Window");
    }
    const WindowHandle deep =
        system_.desktop.AddChild(parent, {8, 112, 856, 712}, "Chrome_RenderWidgetHostHWND");
    // 3,000 siblings beside the chain, with long titles.
    for (int32_t i = 0; i < 3000; ++i) {
        system_.desktop.AddChild(game, {0, 0, 10, 10}, "Sibling", std::string(20000, 's'));
    }
    const WindowHandle lastSibling = system_.desktop.AddChild(
        game, {0, 0, 10, 10}, "Sibling", std::string(16767 - 14, 's') + "Microsoft Edge");
    system_.desktop.AddChild(game, {0, 0, 10, 10}, "Sibling",
                             std::string(16767, 's') + "Microsoft Edge!");

    EXPECT_EQ(FindChildByClass(game, "chrome_renderwidgethosthwnd"), deep);
    EXPECT_EQ(FindChildByTitle(game, "microsoft edge"), lastSibling);
    EXPECT_EQ(FindChildByTitle(game, "Edge!"), WindowHandle::None);
    EXPECT_EQ(FindChildByClass(game, "no such class"), WindowHandle::None);

    GameScreen screen;
    EXPECT_GT(SearchUntilFound(screen), 0);
    EXPECT_EQ(screen.GameWindow(), game);
}

}  // namespace
}  // namespace solvane::testing
