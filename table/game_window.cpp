// Choosing the game window for a pass, and the foreground services around it.

#include "platform/window_system.h"
#include "table/game_screen.h"
#include "table/window_discovery.h"

namespace solvane {

namespace {

using platform::WindowHandle;

bool IsUsable(const platform::WindowSystem& windows, WindowHandle window) {
    return window != WindowHandle::None && windows.Exists(window) && windows.IsVisible(window) &&
           !windows.IsMinimized(window) && window != windows.DesktopWindow();
}

// The top-level window a window belongs to: parents are followed until there is none or the
// parent is the desktop.
WindowHandle TopLevelAncestor(const platform::WindowSystem& windows, WindowHandle window) {
    const WindowHandle desktop = windows.DesktopWindow();
    for (;;) {
        const WindowHandle parent = windows.Parent(window);
        if (parent == WindowHandle::None || parent == desktop) return window;
        window = parent;
    }
}

}  // namespace

bool GameScreen::SelectGameWindow() {
    gameWindow_ = WindowHandle::None;
    const platform::WindowSystem* windows = platform::Current().windows;
    if (windows == nullptr) return false;
    if (IsUsable(*windows, GameSearch.confirmedGameWindow)) {
        gameWindow_ = GameSearch.confirmedGameWindow;
        return true;
    }
    const WindowHandle desktop = windows->DesktopWindow();
    for (const WindowHandle candidate : EnumerateGameCandidates()) {
        if (candidate == GameSearch.programWindow || candidate == desktop) continue;
        gameWindow_ = candidate;
        ConfirmCandidate();
        if (anchor_ != Point{0, 0} && GameSearch.confirmedGameWindow != gameWindow_) {
            // The anchor seen in the last pass is not showing (covered), or a lost window is
            // still remembered: start over.
            gameWindow_ = WindowHandle::None;
            GameSearch.confirmedGameWindow = WindowHandle::None;
            return false;
        }
        break;
    }
    // A failed choice forgets the confirmed window too: kept after its browser closed, it would
    // make the next game found lose its area once more, in the middle of what the user started.
    if (!HasGameWindow()) GameSearch.confirmedGameWindow = WindowHandle::None;
    return HasGameWindow();
}

void GameScreen::ConfirmCandidate() {
    if (anchor_ == Point{0, 0} || GameSearch.confirmedGameWindow != WindowHandle::None) return;
    const platform::WindowSystem* windows = platform::Current().windows;
    Rect r;
    if (windows == nullptr || !windows->WindowRect(gameWindow_, r)) return;
    const Point screen{r.left + anchor_.x, r.top + anchor_.y};
    const WindowHandle shown = TopLevelAncestor(*windows, windows->WindowFromPoint(screen));
    if (shown == gameWindow_) GameSearch.confirmedGameWindow = gameWindow_;
}

bool GameScreen::IsGameForeground() const {
    if (!IsGameAreaFound()) return false;
    const platform::WindowSystem* windows = platform::Current().windows;
    return windows != nullptr && windows->ForegroundWindow() == gameWindow_;
}

void GameScreen::BringGameToFront() const {
    platform::WindowSystem* windows = platform::Current().windows;
    if (windows != nullptr && HasGameWindow()) windows->SetForegroundWindow(gameWindow_);
}

}  // namespace solvane
