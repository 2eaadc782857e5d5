#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "tools/practice-table/practice_game.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/window_fit.h"

namespace solvane::practice {

// One sitting at the practice table as PracticeTable.exe runs it: the screen on show, the game
// behind it, and a log line (see session_log.h) for every event. The window feeds it presses,
// sizes and keys with the tick of each; it never reads a clock itself.
//
// A start scene, when given, is shown first. Pressing one of its elements deals the game from the
// seed in the start scene's frame (window size, content origin, styles); until then presses that
// hit nothing are logged as misses and change nothing.
class TableSession {
  public:
    using LineSink = std::function<void(const std::string& line)>;

    // Deals from seed, or shows startScene, which must pass ValidateScene; its window grows to a
    // size the game's table fits in (see FitWindowSize). Logs the first state. A dealt game is
    // drawn in the skin.
    // At a display scale the start scene and the dealt game are drawn that much larger, and
    // every point is a screen pixel of the window.
    TableSession(uint64_t seed, std::optional<Scene> startScene, LineSink sink, uint32_t tick,
                 Skin skin = Skin::Classic, const DisplayScale& scale = DisplayScale());

    // The screen to draw.
    const Scene& Shown() const;
    // How many times the end of a game has been shown.
    int32_t GamesEnded() const { return game_ ? game_->GamesEnded() : 0; }

    // A primary-button press at a window point: the element under it is pressed and the game
    // moves on. Returns true when the screen changed.
    bool Press(Point point, uint32_t tick);
    // The window's outer size changed. Draws the game at the nearest size it fits (returned) and
    // logs that size when it differs from the last one.
    WindowSize Resize(int32_t width, int32_t height, uint32_t tick);
    // The size Resize would draw at, for a window that limits its own size.
    WindowSize Fit(int32_t width, int32_t height) const;
    // Ctrl+0 reached the window.
    void ZoomResetKey(uint32_t tick);

  private:
    bool PressStartScene(Point point, uint32_t tick);
    bool PressGame(Point point, uint32_t tick);

    uint64_t seed_;
    std::optional<Scene> startScene_;
    std::optional<PracticeGame> game_;
    LineSink sink_;
};

}  // namespace solvane::practice
