#include "table/game_screen.h"

#include <cstddef>
#include <cstdint>

#include "platform/window_system.h"
#include "table/capture_plan.h"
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
    rects_ = TwoRowElementRects(anchor_, scale_);
}

void GameScreen::UseSingleRowLayout() {
    PlaceActionButtonsInOneRow(rects_, anchor_, scale_);
}

void GameScreen::SetDisplayScale(const DisplayScale& scale) {
    scale_ = scale;
    if (IsGameAreaFound()) ApplyLayout();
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
    // The picture is taken to show the window as it is now.
    const platform::WindowSystem* windows = platform::Current().windows;
    snapshotRect_ = Rect{};
    if (windows != nullptr) windows->WindowRect(window, snapshotRect_);
    capturedParts_.reset();
}

std::vector<Rect> GameScreen::ElementReadParts() const {
    if (wholeWindowCaptures_) return {};
    return ElementReadRects(rects_, anchor_, GameSearch.anchorKind, scale_);
}

bool GameScreen::SameSizeAsSnapshot() const {
    const platform::WindowSystem* windows = platform::Current().windows;
    Rect now;
    if (windows == nullptr || !windows->WindowRect(gameWindow_, now)) return false;
    return SameSize(now, snapshotRect_);
}

}  // namespace solvane
