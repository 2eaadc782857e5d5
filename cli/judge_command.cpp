// solvane-cli judge: a PracticeTable.exe log judged press by press against the engine's advice on
// what the table showed.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/session_judge.h"

namespace solvane::cli {
namespace {

// The lines of a text file, without the carriage returns a Windows program writes.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream file(path);
    if (!file) return false;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

void PrintBadClicks(const char* kind, const std::vector<std::string>& bad,
                    const std::vector<AimedClick>& aimed) {
    for (const std::string& line : bad) {
        const std::string where = AimedBefore(aimed, line);
        std::printf("%s: %s%s%s\n", kind, line.c_str(), where.empty() ? "" : "; Solvane ",
                    where.c_str());
    }
}

int RunJudge(const Args& args) {
    std::string log;
    std::string ini;
    std::string debugLog;
    uint64_t seed = 0;
    bool seedGiven = false;
    DisplayScale scale;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--seed" || arg == "--ini" || arg == "--debug-log" || arg == "--scale") {
            if (i + 1 >= args.size()) return Fail(std::string(arg) + " needs a value");
            const std::string_view value = args[++i];
            if (arg == "--scale") {
                if (std::string error = ParseScaleOption(std::string(value), scale);
                    !error.empty()) {
                    return Fail(error);
                }
                continue;
            }
            if (arg == "--ini") {
                ini = std::string(value);
                continue;
            }
            if (arg == "--debug-log") {
                debugLog = std::string(value);
                continue;
            }
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size()) {
                return Fail("--seed needs a whole number, got '" + std::string(value) + "'");
            }
            seedGiven = true;
        } else if (arg.starts_with("--") || !log.empty()) {
            return Fail("unexpected argument '" + std::string(arg) + "'");
        } else {
            log = std::string(arg);
        }
    }
    if (log.empty() || !seedGiven) return Fail("judge needs a LOG and --seed N");
    std::vector<std::string> lines;
    if (!ReadLines(log, lines)) return Fail(log + ": cannot be read");
    std::vector<std::string> debugLines;
    if (!debugLog.empty() && !ReadLines(debugLog, debugLines)) {
        return Fail(debugLog + ": cannot be read");
    }
    const std::vector<AimedClick> aimed = AimedClicks(debugLines);
    const SettingsValues settings = ini.empty() ? SettingsValues{} : LoadSettingsFrom(ini);
    const SessionVerdict verdict = JudgeSession(lines, seed, settings, scale);
    PrintBadClicks("wrong", verdict.wrongPresses, aimed);
    PrintBadClicks("miss", verdict.missedClicks, aimed);
    for (const std::string& problem : verdict.problems)
        std::printf("problem: %s\n", problem.c_str());
    std::printf("judged: %s\n", VerdictSummary(verdict).c_str());
    if (const std::string reaction = ReactionSummary(verdict); !reaction.empty()) {
        std::printf("%s\n", reaction.c_str());
    }
    return verdict.Clean() ? 0 : 1;
}

const CommandRegistration kRegistration{
    {"judge", &RunJudge,
     "judge LOG --seed N [--ini FILE] [--debug-log FILE] [--scale S]   (replays a "
     "PracticeTable.exe session "
     "and checks every "
     "press against the engine's advice; exit 1 when any is wrong, missed or out of step; with "
     "Solvane's debug log, each bad click also says where Solvane aimed it)"}};

}  // namespace
}  // namespace solvane::cli
