#include "table/game_screen.h"

#include <cstddef>

#include "vision/vision_state.h"

namespace solvane {

GameScreen::GameScreen() {
    rects_.fill(kEmptyElementRect);
}

GameScreen::~GameScreen() {
    SnapshotBitmap = Image{};
}

bool GameScreen::HasGameWindow() const {
    return gameWindow_ != platform::WindowHandle::None;
}

bool GameScreen::IsGameAreaFound() const {
    return HasGameWindow() && anchor_.x != 0 && anchor_.y != 0;
}

void GameScreen::ApplyLayout() {
    rects_ = TwoRowElementRects(anchor_);
}

const Rect& GameScreen::ElementRect(int32_t slot) const {
    static constexpr Rect kNone = kEmptyElementRect;
    if (slot < 0 || slot >= kTableStateLength) return kNone;
    return rects_[static_cast<std::size_t>(slot)];
}

void GameScreen::AdoptGameArea(platform::WindowHandle window, Point anchor) {
    gameWindow_ = window;
    anchor_ = anchor;
    ApplyLayout();
}

}  // namespace solvane
