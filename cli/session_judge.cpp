#include "cli/session_judge.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "cli/practice_truth.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/table_state.h"
#include "tools/practice-table/session_log.h"
#include "tools/practice-table/table_session.h"

namespace solvane::cli {

namespace {

// The log line without its tick, which only the program knew.
std::string Event(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? std::string() : line.substr(space + 1);
}

// The tick that starts a log line; nothing when it is not a number.
std::optional<uint32_t> Tick(const std::string& line) {
    uint32_t tick = 0;
    std::istringstream words(line);
    if (!(words >> tick)) return std::nullopt;
    return tick;
}

bool IsDialogSlot(int32_t slot) {
    return slot >= OkButton && slot <= StartGameButton;
}

// The advice a faithful reader and the engine give on the picture; where the reader may take
// either anchor (a table that shows the yellow button), both answers are allowed.
std::vector<Advice> AllowedAdvice(Engine& engine, const practice::Scene& scene,
                                  const SettingsValues& settings) {
    std::vector<Advice> allowed;
    allowed.push_back(
        AdviceOnTruth(engine, ExpectedReading(scene, settings, NaturalAnchorKind(scene))));
    if (PanelAnchorAllowed(scene)) {
        allowed.push_back(
            AdviceOnTruth(engine, ExpectedReading(scene, settings, AnchorKind::PanelAnchor)));
    }
    return allowed;
}

class Replay {
  public:
    Replay(uint64_t seed, const SettingsValues& settings, const DisplayScale& scale,
           SessionVerdict& verdict)
        : settings_(settings),
          verdict_(verdict),
          session_(
              seed, std::nullopt, [this](const std::string& line) { expected_.push_back(line); }, 0,
              practice::Skin::Classic, scale) {}

    // One logged line; false once the replay has lost the log.
    bool Take(const std::string& line) {
        std::istringstream words(Event(line));
        std::string event;
        words >> event;
        if (practice::IsDiagnosticEvent(event)) return true;
        if (event == "press" || event == "miss") return TakeClick(event, words, line);
        if (event == "state" || event == "resize") pictureTick_ = Tick(line);
        if (event == "resize") {
            int32_t width = 0;
            int32_t height = 0;
            if (!(words >> width >> height)) return Problem("unreadable line: " + line);
            ++verdict_.resizes;
            session_.Resize(width, height, 0);
        } else if (event == "key") {
            ++verdict_.zoomResets;
            session_.ZoomResetKey(0);
        } else if (event == "game-end") {
            ++verdict_.gamesEnded;
        } else if (event != "state") {
            return Problem("unknown event: " + line);
        }
        return Matches(line);
    }

  private:
    bool TakeClick(const std::string& event, std::istringstream& words, const std::string& line) {
        int32_t slot = -1;
        Point point;
        if (event == "press" && !(words >> slot)) return Problem("unreadable line: " + line);
        if (!(words >> point.x >> point.y)) return Problem("unreadable line: " + line);
        if (event == "miss") {
            ++verdict_.misses;
            verdict_.missedClicks.push_back(line + " on " +
                                            Event(practice::StateLine(0, session_.Shown())));
        } else {
            ++verdict_.presses;
            if (IsDialogSlot(slot)) ++verdict_.dialogAnswers;
            const std::optional<uint32_t> tick = Tick(line);
            if (tick && pictureTick_) verdict_.reactionMs.push_back(*tick - *pictureTick_);
            JudgePress(slot, line);
        }
        session_.Press(point, 0);
        return Matches(line);
    }

    void JudgePress(int32_t slot, const std::string& line) {
        const practice::Scene& scene = session_.Shown();
        for (const Advice& advice : AllowedAdvice(engine_, scene, settings_)) {
            if (advice.size() == 1 && advice.front() == slot) return;
        }
        verdict_.wrongPresses.push_back(line + " on " + Event(practice::StateLine(0, scene)));
    }

    // The replay wrote the same event (ticks aside) as the log at this point.
    bool Matches(const std::string& line) {
        if (next_ >= expected_.size() || Event(expected_[next_]) != Event(line)) {
            return Problem("the replay disagrees at: " + line + " (expected: " +
                           (next_ < expected_.size() ? Event(expected_[next_]) : "nothing") + ")");
        }
        ++next_;
        return true;
    }

    bool Problem(const std::string& text) {
        verdict_.problems.push_back(text);
        return false;
    }

    const SettingsValues& settings_;
    SessionVerdict& verdict_;
    Engine engine_;
    std::vector<std::string> expected_;
    size_t next_ = 0;
    std::optional<uint32_t> pictureTick_;
    practice::TableSession session_;
};

}  // namespace

SessionVerdict JudgeSession(const std::vector<std::string>& lines, uint64_t seed,
                            const SettingsValues& settings, const DisplayScale& scale) {
    SessionVerdict verdict;
    const SettingsValues saved = Settings;
    Settings = settings;
    {
        Replay replay(seed, settings, scale, verdict);
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            if (!replay.Take(line)) break;
        }
    }
    Settings = saved;
    return verdict;
}

std::vector<AimedClick> AimedClicks(const std::vector<std::string>& debugLogLines) {
    std::vector<AimedClick> clicks;
    for (const std::string& line : debugLogLines) {
        AimedClick click;
        unsigned down = 0;
        const size_t at = line.find("click at ");
        const size_t downAt = line.find(", down ");
        if (at == std::string::npos || downAt == std::string::npos) continue;
        if (std::sscanf(line.c_str() + at, "click at %d %d", &click.aimed.x, &click.aimed.y) != 2 ||
            std::sscanf(line.c_str() + downAt, ", down %u", &down) != 1) {
            continue;
        }
        click.downTick = down;
        clicks.push_back(click);
    }
    return clicks;
}

std::string AimedBefore(const std::vector<AimedClick>& clicks, const std::string& gameLogLine) {
    constexpr uint32_t kLongestPressToLine = 1000;
    const std::optional<uint32_t> tick = Tick(gameLogLine);
    if (!tick) return {};
    const AimedClick* best = nullptr;
    for (const AimedClick& click : clicks) {
        if (*tick - click.downTick <= kLongestPressToLine) best = &click;
    }
    if (best == nullptr) return {};
    return "aimed " + std::to_string(best->aimed.x) + " " + std::to_string(best->aimed.y) +
           ", down " + std::to_string(best->downTick);
}

std::string VerdictSummary(const SessionVerdict& v) {
    std::string out = "presses ";
    out.append(std::to_string(v.presses)).append(", misses ").append(std::to_string(v.misses));
    out.append(", wrong ").append(std::to_string(v.wrongPresses.size()));
    out.append(", games ").append(std::to_string(v.gamesEnded));
    out.append(", dialogs ").append(std::to_string(v.dialogAnswers));
    out.append(", zoom resets ").append(std::to_string(v.zoomResets));
    out.append(", resizes ").append(std::to_string(v.resizes));
    return out;
}

std::string ReactionSummary(const SessionVerdict& v) {
    if (v.reactionMs.empty()) return {};
    std::vector<uint32_t> sorted = v.reactionMs;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&sorted](size_t percent) {
        return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
    };
    std::string out = "reaction: median ";
    out.append(std::to_string(at(50))).append(" ms, 90th percentile ");
    out.append(std::to_string(at(90))).append(" ms over ");
    out.append(std::to_string(sorted.size())).append(" presses");
    return out;
}

}  // namespace solvane::cli
