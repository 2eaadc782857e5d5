#include "cli/win32/remote_teach.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include "app/resource.h"
#include "platform/win32/dialog_remote.h"
#include "platform/win32/win32_clock.h"

namespace solvane::cli {
namespace {

constexpr char kMainTitle[] = SOLVANE_MAIN_TITLE;
constexpr char kTeachTitle[] = SOLVANE_TEACH_TITLE;
constexpr uintptr_t kTeachCommandTag = SOLVANE_TEACH_COMMAND_TAG;
// Opening makes the window and its session; emulated Wine is slow.
constexpr uint32_t kOpenLimitMs = 60000;

struct ControlName {
    std::string_view name;
    int32_t id;
};

// Every control of the teach window by the name automation uses for it.
constexpr ControlName kControls[] = {
    {"take-picture", IDC_TEACH_TAKE_PICTURE},
    {"windows", IDC_TEACH_WINDOWS},
    {"open", IDC_TEACH_OPEN},
    {"zoom", IDC_TEACH_ZOOM},
    {"anchor", IDC_TEACH_ANCHOR_STATUS},
    {"kind-table", IDC_TEACH_KIND_TABLE},
    {"kind-panel", IDC_TEACH_KIND_PANEL},
    {"shows-table", IDC_TEACH_SHOWS_FIRST},
    {"shows-ok", IDC_TEACH_SHOWS_FIRST + 1},
    {"shows-yes", IDC_TEACH_SHOWS_FIRST + 2},
    {"shows-no", IDC_TEACH_SHOWS_FIRST + 3},
    {"shows-play-again", IDC_TEACH_SHOWS_FIRST + 4},
    {"shows-start-game", IDC_TEACH_SHOWS_FIRST + 5},
    {"shows-yellow", IDC_TEACH_SHOWS_FIRST + 6},
    {"shows-bet", IDC_TEACH_SHOWS_FIRST + 7},
    {"shows-call", IDC_TEACH_SHOWS_FIRST + 8},
    {"shows-check", IDC_TEACH_SHOWS_FIRST + 9},
    {"shows-fold", IDC_TEACH_SHOWS_FIRST + 10},
    {"shows-row", IDC_TEACH_SHOWS_FIRST + 11},
    {"card-0", IDC_TEACH_CARD_FIRST},
    {"card-1", IDC_TEACH_CARD_FIRST + 1},
    {"card-2", IDC_TEACH_CARD_FIRST + 2},
    {"card-3", IDC_TEACH_CARD_FIRST + 3},
    {"card-4", IDC_TEACH_CARD_FIRST + 4},
    {"card-5", IDC_TEACH_CARD_FIRST + 5},
    {"card-6", IDC_TEACH_CARD_FIRST + 6},
    {"cards", IDC_TEACH_CARDS_TEXT},
    {"add", IDC_TEACH_ADD},
    {"result", IDC_TEACH_RESULT},
    {"progress-label", IDC_TEACH_PROGRESS_LABEL},
    {"progress", IDC_TEACH_PROGRESS},
    {"check", IDC_TEACH_CHECK},
    {"use", IDC_TEACH_USE},
    {"reading", IDC_TEACH_READING},
    {"close", IDC_TEACH_CLOSE},
};

std::optional<int32_t> ControlId(std::string_view name) {
    for (const ControlName& control : kControls) {
        if (control.name == name) return control.id;
    }
    return std::nullopt;
}

bool IsList(int32_t id) {
    return id == IDC_TEACH_RESULT || id == IDC_TEACH_PROGRESS || id == IDC_TEACH_READING;
}

platform::WindowHandle TeachWindow() {
    return platform::win32::FindWindowByTitle(kTeachTitle);
}

int Open() {
    if (TeachWindow() != platform::WindowHandle::None) return 0;
    const platform::WindowHandle main = platform::win32::FindWindowByTitle(kMainTitle);
    if (main == platform::WindowHandle::None) return Fail("Solvane is not running");
    platform::win32::PostCommand(main, ID_OPTIONS_TEACH);
    platform::win32::Win32Clock clock;
    const uint32_t start = clock.TickCount();
    while (TeachWindow() == platform::WindowHandle::None) {
        if (clock.TickCount() - start >= kOpenLimitMs) return Fail("the teach window did not open");
        clock.Sleep(100);
    }
    return 0;
}

int Press(std::string_view name) {
    const std::optional<int32_t> id = ControlId(name);
    if (!id) return Fail("unknown control '" + std::string(name) + "'");
    if (!platform::win32::PressDialogButton(TeachWindow(), *id, kOpenLimitMs)) {
        return Fail("the teach window is not open or did not answer");
    }
    return 0;
}

int Do(std::string_view step) {
    const std::optional<intptr_t> answer =
        platform::win32::SendTextCommand(TeachWindow(), kTeachCommandTag, std::string(step));
    if (!answer) return Fail("the teach window is not open or did not answer");
    // A step it could not take: the result list says why.
    return *answer != 0 ? 0 : 1;
}

int Choose(std::string_view name, std::string_view index) {
    const std::optional<int32_t> id = ControlId(name);
    int32_t line = 0;
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), line);
    if (!id || error != std::errc{} || end != index.data() + index.size()) {
        return Fail("choose NAME INDEX: a list and a line number");
    }
    return platform::win32::ChooseListItem(TeachWindow(), *id, line) ? 0 : 1;
}

int Read(std::string_view name) {
    const std::optional<int32_t> id = ControlId(name);
    if (!id) return Fail("unknown control '" + std::string(name) + "'");
    if (IsList(*id)) {
        const auto lines = platform::win32::ListBoxLines(TeachWindow(), *id);
        if (!lines) return Fail("the teach window is not open or did not answer");
        for (const std::string& line : *lines) std::printf("%s\n", line.c_str());
        return 0;
    }
    const auto text = platform::win32::DialogItemText(TeachWindow(), *id);
    const auto state = platform::win32::DialogItemState(TeachWindow(), *id);
    if (!text || !state) return Fail("the teach window is not open or did not answer");
    std::printf("%s%s%s\n", text->c_str(), state->checked ? " [checked]" : "",
                state->enabled ? "" : " [disabled]");
    return 0;
}

}  // namespace

int RunRemoteTeach(const Args& args) {
    // Several steps may follow one another in one call (each program start under emulated Wine
    // costs a second or two); the first that fails ends the call with its status.
    if (args.empty()) return Fail(kRemoteTeachUsage);
    size_t at = 0;
    while (at < args.size()) {
        const std::string_view verb = args[at];
        const size_t left = args.size() - at - 1;
        int status = 0;
        size_t taken = 1;
        if (verb == "open") {
            status = Open();
        } else if (verb == "close") {
            status = Press("close");
        } else if ((verb == "press" || verb == "do" || verb == "read") && left >= 1) {
            taken = 2;
            status = verb == "press" ? Press(args[at + 1])
                     : verb == "do"  ? Do(args[at + 1])
                                     : Read(args[at + 1]);
        } else if (verb == "choose" && left >= 2) {
            taken = 3;
            status = Choose(args[at + 1], args[at + 2]);
        } else {
            return Fail(kRemoteTeachUsage);
        }
        if (status != 0) return status;
        at += taken;
    }
    return 0;
}

}  // namespace solvane::cli
