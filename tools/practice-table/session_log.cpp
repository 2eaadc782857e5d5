#include "tools/practice-table/session_log.h"

#include "tools/practice-table/scene_text.h"

namespace solvane::practice {

namespace {

std::string Begin(uint32_t tick, const char* event) {
    return std::to_string(tick) + " " + event;
}

std::string Number(int32_t value) {
    return " " + std::to_string(value);
}

}  // namespace

std::string StateLine(uint32_t tick, const Scene& scene) {
    std::string line = Begin(tick, "state ") + ShownState(scene) + " cards";
    for (const CardFace& face : scene.cards) line += " " + CardText(face);
    return line;
}

std::string PressLine(uint32_t tick, int32_t slot, Point point) {
    return Begin(tick, "press") + Number(slot) + Number(point.x) + Number(point.y);
}

std::string MissLine(uint32_t tick, Point point) {
    return Begin(tick, "miss") + Number(point.x) + Number(point.y);
}

std::string ZoomResetKeyLine(uint32_t tick) {
    return Begin(tick, "key ctrl+0");
}

std::string ResizeLine(uint32_t tick, int32_t width, int32_t height) {
    return Begin(tick, "resize") + Number(width) + Number(height);
}

std::string GameEndLine(uint32_t tick, int32_t gamesEnded) {
    return Begin(tick, "game-end") + Number(gamesEnded);
}

}  // namespace solvane::practice
