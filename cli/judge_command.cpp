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

int RunJudge(const Args& args) {
    std::string log;
    std::string ini;
    uint64_t seed = 0;
    bool seedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--seed" || arg == "--ini") {
            if (i + 1 >= args.size()) return Fail(std::string(arg) + " needs a value");
            const std::string_view value = args[++i];
            if (arg == "--ini") {
                ini = std::string(value);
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
    std::ifstream file(log);
    if (!file) return Fail(log + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const SettingsValues settings = ini.empty() ? SettingsValues{} : LoadSettingsFrom(ini);
    const SessionVerdict verdict = JudgeSession(lines, seed, settings);
    for (const std::string& wrong : verdict.wrongPresses) std::printf("wrong: %s\n", wrong.c_str());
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
     "judge LOG --seed N [--ini FILE]   (replays a PracticeTable.exe session and checks every "
     "press against the engine's advice; exit 1 when any is wrong, missed or out of step)"}};

}  // namespace
}  // namespace solvane::cli
