// solvane-cli windows: the top-level windows of the live desktop in Z order, and for each what
// the game-window rules make of it. The first thing to run when Solvane finds no game.

#include <cstdio>
#include <string>

#include "base/display_scale.h"
#include "cli/commands.h"
#include "platform/win32/system_dpi.h"
#include "platform/win32/win32_desktop.h"
#include "platform/window_system.h"
#include "table/window_discovery.h"

namespace solvane::cli {
namespace {

constexpr size_t kShownTitle = 60;

// Control bytes and quotes escaped, long titles cut, so that one window is one line.
std::string Printable(const std::string& text, size_t limit) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
            out.append(escaped);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    if (text.size() > limit) out.append("...");
    return out;
}

std::string VerdictText(const CandidateVerdict& verdict, bool selectedAlready) {
    switch (verdict.rule) {
        case CandidateRule::Candidate:
            return selectedAlready ? "candidate, below the selected window" : "selected";
        case CandidateRule::Vanished:
            return "rejected: closed while listed";
        case CandidateRule::Invisible:
            return "rejected: hidden";
        case CandidateRule::Minimized:
            return "rejected: minimised";
        case CandidateRule::NoTitle:
            return "rejected: no title";
        case CandidateRule::ExcludedClass:
            return "rejected: class contains \"" + verdict.detail + "\"";
        case CandidateRule::ExcludedTitle:
            return "rejected: title contains \"" + verdict.detail + "\"";
        case CandidateRule::TooSmall:
            return "rejected: " + verdict.detail + " is too small (needs more than 450 x 400)";
    }
    return "rejected";
}

std::string SizeText(const platform::WindowSystem& windows, platform::WindowHandle window) {
    Rect r;
    if (!windows.WindowRect(window, r)) return "?";
    return std::to_string(int64_t{r.right} - r.left) + " x " +
           std::to_string(int64_t{r.bottom} - r.top) + " at " + std::to_string(r.left) + "," +
           std::to_string(r.top);
}

int RunWindows(const Args& args) {
    bool all = false;
    for (const std::string_view arg : args) {
        if (arg != "--all") return Fail("unknown argument '" + std::string(arg) + "'");
        all = true;
    }
    platform::win32::Win32Desktop desktop;
    const platform::Services services = desktop.AsServices();
    const platform::WindowSystem& windows = *services.windows;
    const platform::WindowHandle console = platform::win32::ConsoleWindow();

    bool selected = false;
    int hidden = 0;
    int listed = 0;
    for (const platform::WindowHandle window : windows.TopLevelWindows()) {
        const CandidateVerdict verdict = JudgeCandidate(windows, window);
        if (!all && verdict.rule == CandidateRule::Invisible) {
            ++hidden;
            continue;
        }
        std::string text =
            window == console ? "skipped: this console" : VerdictText(verdict, selected);
        if (verdict.rule == CandidateRule::Candidate && window != console) selected = true;
        std::printf("0x%08llx  %-28s \"%s\"  %s  -> %s\n", static_cast<unsigned long long>(window),
                    Printable(windows.ClassName(window), 100).c_str(),
                    Printable(windows.Title(window), kShownTitle).c_str(),
                    SizeText(windows, window).c_str(), text.c_str());
        ++listed;
    }
    std::printf("%d windows listed", listed);
    if (hidden > 0) std::printf(", %d hidden ones not shown (--all lists them)", hidden);
    std::printf("\n%s\n", selected ? "Solvane searches the selected window for the game."
                                   : "No window qualifies: Solvane shows \"Game Not Found\".");
    const int32_t dpi = platform::win32::SystemDpi();
    std::printf("display scale: %s (%d dots per inch); the game is read at that scale\n",
                DisplayScale::FromDpi(dpi).Name().c_str(), static_cast<int>(dpi));
    return 0;
}

const CommandRegistration kRegistration{
    {"windows", &RunWindows,
     "windows [--all]   (the desktop's top-level windows in Z order and the verdict of the "
     "game-window rules on each; Windows build)"}};

}  // namespace
}  // namespace solvane::cli
