#include "tools/practice-table/session_log.h"

#include <string_view>

#include "tools/practice-table/scene_text.h"

namespace solvane::practice {

namespace {

// Lines are built by appending: GCC 12 warns falsely (-Wrestrict) about "x" + std::string.
class Line {
  public:
    Line(uint32_t tick, const char* event) : text_(std::to_string(tick)) { Word(event); }

    Line& Word(std::string_view word) {
        text_.append(" ").append(word);
        return *this;
    }
    Line& Number(int32_t value) { return Word(std::to_string(value)); }
    Line& At(Point point) { return Number(point.x).Number(point.y); }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace

std::string StateLine(uint32_t tick, const Scene& scene) {
    Line line(tick, "state");
    line.Word(ShownState(scene)).Word("cards");
    for (const CardFace& face : scene.cards) line.Word(CardText(face));
    return line.Text();
}

std::string PressLine(uint32_t tick, int32_t slot, Point point) {
    return Line(tick, "press").Number(slot).At(point).Text();
}

std::string MissLine(uint32_t tick, Point point) {
    return Line(tick, "miss").At(point).Text();
}

std::string ZoomResetKeyLine(uint32_t tick) {
    return Line(tick, "key").Word("ctrl+0").Text();
}

std::string ResizeLine(uint32_t tick, int32_t width, int32_t height) {
    return Line(tick, "resize").Number(width).Number(height).Text();
}

std::string GameEndLine(uint32_t tick, int32_t gamesEnded) {
    return Line(tick, "game-end").Number(gamesEnded).Text();
}

std::string MouseLine(uint32_t tick, const char* event, Point point, Point cursor,
                      uint32_t handled) {
    Line line(tick, "mouse");
    line.Word(event).At(point).Word("cursor").At(cursor).Word("handled");
    return line.Word(std::to_string(handled)).Text();
}

std::string PaintedLine(uint32_t tick) {
    return Line(tick, "painted").Text();
}

bool IsDiagnosticEvent(const std::string& event) {
    return event == "mouse" || event == "painted";
}

}  // namespace solvane::practice
