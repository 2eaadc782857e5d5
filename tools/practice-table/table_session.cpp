#include "tools/practice-table/table_session.h"

#include <utility>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/session_log.h"

namespace solvane::practice {

TableSession::TableSession(uint64_t seed, std::optional<Scene> startScene, LineSink sink,
                           uint32_t tick, Skin skin, const DisplayScale& scale)
    : seed_(seed), startScene_(std::move(startScene)), sink_(std::move(sink)) {
    if (startScene_ && !scale.IsUnit()) startScene_ = ScaledScene(*startScene_, scale);
    if (startScene_) {
        // The game dealt from this frame must be drawable, so the window starts large enough.
        const WindowSize size = Fit(startScene_->windowWidth, startScene_->windowHeight);
        startScene_->windowWidth = size.width;
        startScene_->windowHeight = size.height;
    } else {
        Scene frame;
        frame.skin = skin;
        game_.emplace(seed_, ScaledScene(frame, scale));
    }
    sink_(StateLine(tick, Shown()));
}

const Scene& TableSession::Shown() const {
    return startScene_ ? *startScene_ : game_->CurrentScene();
}

bool TableSession::Press(Point point, uint32_t tick) {
    return startScene_ ? PressStartScene(point, tick) : PressGame(point, tick);
}

bool TableSession::PressStartScene(Point point, uint32_t tick) {
    const int32_t slot = ElementAtPoint(*startScene_, point);
    if (slot < 0) {
        sink_(MissLine(tick, point));
        return false;
    }
    sink_(PressLine(tick, slot, point));
    game_.emplace(seed_, *startScene_);
    startScene_.reset();
    sink_(StateLine(tick, Shown()));
    return true;
}

bool TableSession::PressGame(Point point, uint32_t tick) {
    const size_t screensBefore = game_->Log().size();
    const int32_t endsBefore = game_->GamesEnded();
    const int32_t slot = game_->Click(point);
    if (slot < 0) {
        sink_(MissLine(tick, point));
        return false;
    }
    sink_(PressLine(tick, slot, point));
    if (game_->GamesEnded() != endsBefore) sink_(GameEndLine(tick, game_->GamesEnded()));
    if (game_->Log().size() == screensBefore) return false;
    sink_(StateLine(tick, Shown()));
    return true;
}

WindowSize TableSession::Fit(int32_t width, int32_t height) const {
    return FitWindowSize(Shown(), width, height);
}

WindowSize TableSession::Resize(int32_t width, int32_t height, uint32_t tick) {
    const WindowSize size = Fit(width, height);
    const Scene& shown = Shown();
    if (size == WindowSize{shown.windowWidth, shown.windowHeight}) return size;
    if (startScene_) {
        startScene_->windowWidth = size.width;
        startScene_->windowHeight = size.height;
    } else {
        game_->SetWindowSize(size.width, size.height);
    }
    sink_(ResizeLine(tick, size.width, size.height));
    return size;
}

void TableSession::ZoomResetKey(uint32_t tick) {
    sink_(ZoomResetKeyLine(tick));
}

}  // namespace solvane::practice
