// solvane-cli remote: drives a running Solvane.exe as a user would, for scripts and demos:
// presses its buttons and reads its labels.

#include <cstdio>
#include <string>

#include "app/resource.h"
#include "cli/commands.h"
#include "cli/win32/remote_teach.h"
#include "platform/win32/dialog_remote.h"
#include "platform/win32/process_figures.h"
#include "platform/win32/win32_clock.h"
#include "ui/label_query.h"

namespace solvane::cli {
namespace {

constexpr char kMainTitle[] = SOLVANE_MAIN_TITLE;

struct ButtonName {
    std::string_view name;
    int32_t id;
};
constexpr ButtonName kButtons[] = {{"autoplay", IDC_AUTOPLAY},
                                   {"show-hint", IDC_SHOW_HINT},
                                   {"play-hint", IDC_PLAY_HINT},
                                   {"collapse", IDC_COLLAPSE}};

platform::WindowHandle MainWindow() {
    return platform::win32::FindWindowByTitle(kMainTitle);
}

int Press(std::string_view name) {
    for (const ButtonName& button : kButtons) {
        if (button.name != name) continue;
        const platform::WindowHandle window = MainWindow();
        if (window == platform::WindowHandle::None) return Fail("Solvane is not running");
        if (!platform::win32::PressDialogButton(window, button.id)) {
            return Fail("the button did not answer");
        }
        return 0;
    }
    return Fail("unknown button '" + std::string(name) +
                "' (autoplay, show-hint, play-hint, collapse)");
}

// Prints the label; with a wanted text, waits up to timeoutMs for it first.
int Label(int32_t index, const std::string& wanted, uint32_t timeoutMs) {
    platform::win32::Win32Clock clock;
    const uint32_t start = clock.TickCount();
    std::string text;
    while (true) {
        const std::optional<std::string> answer =
            platform::win32::QueryAtomText(MainWindow(), ui::kLabelTextMessageName, index);
        if (answer) text = *answer;
        if (wanted.empty() ? answer.has_value() : text == wanted) break;
        if (clock.TickCount() - start >= timeoutMs) {
            if (!answer) return Fail("Solvane is not running");
            std::printf("%s\n", text.c_str());
            return 1;
        }
        clock.Sleep(100);
    }
    std::printf("%s\n", text.c_str());
    return 0;
}

// One line of what the running program costs, for the long monitoring runs.
int Stats() {
    const platform::WindowHandle window = MainWindow();
    if (window == platform::WindowHandle::None) return Fail("Solvane is not running");
    const std::optional<platform::win32::ProcessFigures> figures =
        platform::win32::FiguresOfWindowProcess(window);
    if (!figures) return Fail("Solvane's process cannot be opened");
    std::printf("cpu_ms=%llu private_kib=%llu working_set_kib=%llu gdi=%u user=%u handles=%u\n",
                static_cast<unsigned long long>(figures->cpuMs),
                static_cast<unsigned long long>(figures->privateKiB),
                static_cast<unsigned long long>(figures->workingSetKiB),
                static_cast<unsigned>(figures->gdiObjects),
                static_cast<unsigned>(figures->userObjects),
                static_cast<unsigned>(figures->handles));
    return 0;
}

int RunRemote(const Args& args) {
    if (!args.empty() && args[0] == "teach")
        return RunRemoteTeach(Args(args.begin() + 1, args.end()));
    if (args.size() == 2 && args[0] == "press") return Press(args[1]);
    if (args.size() == 1 && args[0] == "stats") return Stats();
    if ((args.size() == 2 || args.size() == 4) && args[0] == "label") {
        const std::string index(args[1]);
        if (index.size() != 1 || index[0] < '0' || index[0] > '4') {
            return Fail("a label is 0 to 4");
        }
        if (args.size() == 2) return Label(index[0] - '0', {}, 0);
        const std::string seconds(args[3]);
        if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string::npos ||
            seconds.size() > 5) {
            return Fail("a wait is whole seconds");
        }
        return Label(index[0] - '0', std::string(args[2]),
                     static_cast<uint32_t>(std::stoul(seconds)) * 1000);
    }
    return Fail(
        std::string("remote press BUTTON | remote label N [TEXT SECONDS] | remote stats | ") +
        kRemoteTeachUsage);
}

const CommandRegistration kRegistration{
    {"remote", &RunRemote,
     "remote press autoplay|show-hint|play-hint|collapse | remote label N [TEXT SECONDS] | "
     "remote stats   (drives a running Solvane.exe; with TEXT waits for the label to read it; "
     "stats prints its processor time, private memory and object counts; teach drives its teach "
     "window: open it, press a control, do a step, choose a list line, read a control; Windows "
     "build)"}};

}  // namespace
}  // namespace solvane::cli
