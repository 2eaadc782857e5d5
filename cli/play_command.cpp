// solvane-cli play: the program's AutoPlay against the practice table on the simulated desktop,
// one line per step, each move checked against the engine's advice on the game's true screen.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/bmp_file.h"
#include "cli/card_tokens.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/play_session.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "table/play_flags.h"
#include "tools/practice-table/scene.h"

namespace solvane::cli {
namespace {

constexpr int32_t kDefaultDecisions = 20;
// AutoPlay is taken as stuck after this many steps in a row in which the game took no click.
constexpr int32_t kStallSteps = 12;
// The longest play time --play-time takes: the longest of the settings, a day.
constexpr uint32_t kMaxPlayTimeSeconds = 86400;

struct PlayRequest {
    uint64_t seed = 1;
    int32_t decisions = kDefaultDecisions;
    std::string ini;
    std::string frames;
    std::string resources;
    std::string glyphs;
    practice::Skin skin = practice::Skin::Classic;
    DisplayScale scale;
    // A limited play time (PlayTime below 6) in simulated seconds instead of its hours; 0: hours.
    uint32_t playTimeSeconds = 0;
};

struct PlayTotals {
    int32_t steps = 0;
    int32_t decisions = 0;
    int32_t gamesEnded = 0;
    int32_t searching = 0;
    int32_t misreads = 0;
    int32_t mismatches = 0;
    int32_t outside = 0;
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Fills the request from the arguments; an error text when they are malformed.
std::string ParseRequest(const Args& args, PlayRequest& request) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg != "--seed" && arg != "--decisions" && arg != "--ini" && arg != "--frames" &&
            arg != "--res" && arg != "--glyphs" && arg != "--skin" && arg != "--play-time" &&
            arg != "--scale") {
            return "unknown argument '" + std::string(arg) + "'";
        }
        if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
        const std::string_view value = args[++i];
        if (arg == "--seed") {
            if (!ParseNumber(value, request.seed)) return "bad seed '" + std::string(value) + "'";
        } else if (arg == "--decisions") {
            if (!ParseNumber(value, request.decisions) || request.decisions < 1) {
                return "bad decision count '" + std::string(value) + "' (1 or more)";
            }
        } else if (arg == "--play-time") {
            if (!ParseNumber(value, request.playTimeSeconds) || request.playTimeSeconds < 1 ||
                request.playTimeSeconds > kMaxPlayTimeSeconds) {
                return "bad play time '" + std::string(value) + "' (1 to 86400 seconds)";
            }
        } else if (arg == "--scale") {
            if (std::string error = ParseScaleOption(std::string(value), request.scale);
                !error.empty()) {
                return error;
            }
        } else if (arg == "--ini") {
            request.ini = std::string(value);
        } else if (arg == "--frames") {
            request.frames = std::string(value);
        } else if (arg == "--glyphs") {
            request.glyphs = std::string(value);
        } else if (arg == "--skin") {
            const auto skin = practice::SkinNamed(value);
            if (!skin) return "bad skin '" + std::string(value) + "' (classic or dusk)";
            request.skin = *skin;
        } else {
            request.resources = std::string(value);
        }
    }
    return {};
}

// ---- The step line ----

std::string ElementName(int32_t code) {
    switch (code) {
        case OkButton:
            return "OK";
        case NoButton:
            return "No";
        case PlayAgainButton:
            return "PlayAgain";
        case YesButton:
            return "Yes";
        case StartGameButton:
            return "StartGame";
        case YellowButton:
            return "Yellow";
        case BetButton:
            return "Bet";
        case CallButton:
            return "Call";
        case CheckButton:
            return "Check";
        case FoldButton:
            return "Fold";
        case RowLayoutMarker:
            return "OneRow";
        case kEngineClickPointCode:
            return "EnginePoint";
        default:
            return "slot" + std::to_string(code);
    }
}

// The shown elements by name, Bet first as the game lays them out, or "nothing".
std::string ShownText(const TableState& state) {
    std::string out;
    for (const int32_t slot :
         {BetButton, CallButton, CheckButton, FoldButton, OkButton, YesButton, NoButton,
          StartGameButton, PlayAgainButton, YellowButton, RowLayoutMarker}) {
        if (static_cast<size_t>(slot) >= state.size() || !IsShown(state, slot)) continue;
        if (!out.empty()) out.append(" ");
        out.append(ElementName(slot));
    }
    return out.empty() ? std::string("nothing") : out;
}

std::string CardsText(const CardList& cards) {
    if (cards.empty()) return "none";
    std::string out;
    for (const card& c : cards) {
        if (!out.empty()) out.append(" ");
        out.append(CardToken(c));
    }
    return out;
}

std::string AdviceText(const Advice& advice) {
    if (advice.empty()) return "none";
    std::string out;
    for (const int32_t code : advice) {
        if (!out.empty()) out.append(", ");
        out.append(std::to_string(code)).append(" ").append(ElementName(code));
    }
    return out;
}

// The advised element a press had to hit; -1 when nothing was advised.
int32_t AdvisedElement(const PlayStep& step) {
    return step.advice.empty() ? -1 : step.advice.front();
}

std::string ClickedText(const PlayStep& step) {
    if (step.presses.empty()) return "-";
    std::string out;
    for (const WindowPress& press : step.presses) {
        if (!out.empty()) out.append(" ");
        out.append("(").append(std::to_string(press.point.x)).append(", ");
        out.append(std::to_string(press.point.y)).append(")");
        if (press.element != AdvisedElement(step)) out.append(" OUTSIDE");
    }
    return out;
}

bool ShowsGameEnd(const practice::Scene& scene) {
    return practice::Shows(scene, PlayAgainButton) || practice::Shows(scene, YellowButton);
}

// What the game shows now, in a few words.
std::string ScreenText(const practice::Scene& scene, bool newHand) {
    if (scene.kind == practice::SceneKind::Panel) return "game over (end panel)";
    if (practice::Shows(scene, PlayAgainButton)) return "game over (Play Again)";
    if (practice::Shows(scene, YellowButton)) return "game over (yellow button)";
    if (practice::Shows(scene, OkButton)) return "dialog OK";
    if (practice::Shows(scene, YesButton)) return "a player asks to join";
    if (practice::Shows(scene, StartGameButton)) return "seats to fill (Start Game)";
    int32_t board = 0;
    for (size_t i = 2; i < scene.cards.size(); ++i) board += scene.cards[i].Empty() ? 0 : 1;
    const char* street = board == 0   ? "preflop"
                         : board == 3 ? "flop"
                         : board == 4 ? "turn"
                                      : "river";
    return std::string(newHand ? "new hand, " : "") + street;
}

std::string GameText(const PlayStep& step) {
    if (step.stoppedAtGameEnd) return "game ended, AutoPlay stops (AlwaysPlayAgain off)";
    if (step.autoPlayStopped) return "AutoPlay switched itself off";
    if (step.presses.empty()) return step.searching ? "searching for the game area" : "waiting";
    if (step.accepted == 0) return "no element under the click";
    return ElementName(step.presses.back().element) + " taken, now " +
           ScreenText(step.after, step.newHand);
}

std::string StepLine(const PlayStep& step) {
    char head[64];
    std::snprintf(head, sizeof head, "step %d  t=%.1fs", step.number,
                  static_cast<double>(step.elapsedMs) / 1000.0);
    std::string line(head);
    // A read that lost the game area leaves the cards of the last one.
    line.append("  cards: ").append(step.searching ? std::string("-") : CardsText(step.cards));
    line.append("  shown: ").append(ShownText(step.state));
    line.append("  advice: ").append(AdviceText(step.advice));
    line.append("  clicked: ").append(ClickedText(step));
    line.append("  game: ").append(GameText(step));
    if (step.misread)
        line.append("  MISREAD (truth: ").append(ShownText(step.truthState)).append(")");
    if (!step.searching && step.advice != step.truthAdvice) {
        line.append("  MISMATCH (engine on the truth: ").append(AdviceText(step.truthAdvice));
        line.append(")");
    }
    return line;
}

void Count(const PlayStep& step, PlayTotals& totals) {
    ++totals.steps;
    totals.decisions += step.accepted;
    if (step.accepted > 0 && ShowsGameEnd(step.after)) ++totals.gamesEnded;
    totals.searching += step.searching ? 1 : 0;
    totals.misreads += step.misread ? 1 : 0;
    totals.mismatches += !step.searching && step.advice != step.truthAdvice ? 1 : 0;
    for (const WindowPress& press : step.presses) {
        totals.outside += press.element != AdvisedElement(step) ? 1 : 0;
    }
}

std::string SummaryLine(const PlayTotals& totals, int32_t hands, uint32_t elapsedMs) {
    char tail[96];
    std::snprintf(tail, sizeof tail, "; %d steps (%d searching), %.1f s simulated", totals.steps,
                  totals.searching, static_cast<double>(elapsedMs) / 1000.0);
    std::string out = "summary: ";
    out.append(std::to_string(totals.decisions)).append(" decisions made, ");
    out.append(std::to_string(hands)).append(" hands played, ");
    out.append(std::to_string(totals.gamesEnded)).append(" games ended, ");
    out.append(std::to_string(totals.misreads)).append(" misreads, ");
    out.append(std::to_string(totals.mismatches)).append(" advice mismatches, ");
    out.append(std::to_string(totals.outside)).append(" clicks outside their element");
    out.append(tail);
    return out;
}

// Where a run ended before the asked number of decisions, and why: the step number and time of
// the last step, and the game's screen now.
std::string StopLine(std::string_view head, int32_t stepNumber, uint32_t elapsedMs,
                     const practice::Scene& screen, const PlayTotals& totals, int32_t asked,
                     const std::string& why) {
    char where[96];
    std::snprintf(where, sizeof where,
                  " at step %d (t=%.1fs) after %d of %d decisions: ", stepNumber,
                  static_cast<double>(elapsedMs) / 1000.0, totals.decisions, asked);
    return std::string(head) + where + why + "; the game shows " + ScreenText(screen, false);
}

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool WriteFrame(const Image& picture, const std::filesystem::path& folder, int32_t step,
                std::string& error) {
    char name[32];
    std::snprintf(name, sizeof name, "step-%03d.bmp", step);
    const BmpWriteResult written = WriteBmpFile(picture, folder / name);
    error = written.error;
    return written.Ok();
}

int RunPlay(const Args& args) {
    PlayRequest request;
    if (const std::string error = ParseRequest(args, request); !error.empty()) return Fail(error);
    std::error_code fileError;
    SettingsValues settings;
    if (!request.ini.empty()) {
        if (!std::filesystem::is_regular_file(request.ini, fileError)) {
            return Fail(request.ini + ": no such settings file");
        }
        settings = LoadSettingsFrom(request.ini);
    }
    ReadingResources resources(request.resources, request.glyphs, request.scale);
    if (!resources.Error().empty()) return Fail(resources.Error());
    const std::filesystem::path frames(request.frames);
    if (!request.frames.empty()) {
        std::filesystem::create_directories(frames, fileError);
        if (!std::filesystem::is_directory(frames, fileError)) {
            return Fail(request.frames + ": cannot make the frames folder");
        }
    }

    if (const std::string problems = TemplateProblems(resources.Resources()); !problems.empty()) {
        return Fail("templates missing or unreadable: " + problems);
    }
    if (const std::string calibration = resources.Description(); !calibration.empty()) {
        std::fwrite(calibration.data(), 1, calibration.size(), stdout);
    }
    PlaySession session(request.seed, settings, &resources.Resources(), request.skin,
                        request.scale);
    session.SetPlayTimeMs(request.playTimeSeconds * 1000U);
    if (!session.StartAutoPlay()) {
        PrintLine("the game area was not found; AutoPlay did not start");
        return 1;
    }
    PlayTotals totals;
    int32_t idleSteps = 0;
    uint32_t elapsedMs = 0;
    bool stalled = false;
    const auto stop = [&](std::string_view head, const std::string& why) {
        PrintLine(StopLine(head, session.Steps(), elapsedMs,
                           session.Desktop().Game().CurrentScene(), totals, request.decisions,
                           why));
    };
    while (totals.decisions < request.decisions) {
        const std::optional<PlayStep> next = session.NextStep();
        if (!next) {
            stalled = true;
            stop("STALLED", autoPlayOn ? "no AutoPlay step came for a minute"
                                       : "AutoPlay switched itself off");
            break;
        }
        const PlayStep& step = *next;
        elapsedMs = step.elapsedMs;
        if (!request.frames.empty()) {
            std::string error;
            if (!WriteFrame(session.LastPicture(), frames, step.number, error)) return Fail(error);
        }
        PrintLine(StepLine(step));
        Count(step, totals);
        if (step.autoPlayStopped) {
            stalled = !step.stoppedAtGameEnd;
            if (step.stoppedAtGameEnd && totals.decisions < request.decisions) {
                stop("stopped", "AutoPlay ends with the game, as AlwaysPlayAgain off asks");
            } else if (stalled) {
                stop("STALLED", "AutoPlay switched itself off");
            }
            break;
        }
        idleSteps = step.accepted > 0 ? 0 : idleSteps + 1;
        if (idleSteps >= kStallSteps) {
            stalled = true;
            stop("STALLED", "the game took no click for " + std::to_string(kStallSteps) + " steps");
            break;
        }
    }
    PrintLine(SummaryLine(totals, session.Desktop().Game().HandsStarted(), elapsedMs));
    return stalled || totals.misreads + totals.mismatches + totals.outside > 0 ? 1 : 0;
}

const CommandRegistration kRegistration{
    {"play", &RunPlay,
     "play [--seed N] [--decisions K] [--ini FILE] [--frames DIR] [--res DIR] [--glyphs FILE] "
     "[--skin classic|dusk] [--play-time SECONDS] [--scale S]   (AutoPlay on the practice table "
     "drawn at display scale S; a limited "
     "play time of the settings lasts SECONDS of simulated time; exit 1 on a misread, a stray "
     "click or a stall)"}};

}  // namespace
}  // namespace solvane::cli
