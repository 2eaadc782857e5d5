// PracticeTable.exe: the practice game in a browser-like window, for a person to play with the
// mouse and for Solvane to play in the Windows-side tests.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/system_dpi.h"
#include "tools/practice-table/practice_table_options.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/table_session.h"
#include "tools/practice-table/win32/table_window.h"
#include "tools/practice-table/window_fit.h"

namespace solvane::practice {

namespace {

// What a bad command line or an unreadable file ends with; a script reads stderr, since a
// message box would hang an unattended test.
constexpr int kBadStart = 2;

// The rendered tab's caption, as the browser titles its window.
constexpr const wchar_t* kTitle = L"Poker - Pogo.com - Chromium";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

int FailStart(const std::string& why) {
    std::fprintf(stderr, "PracticeTable: %s\n", why.c_str());
    std::fflush(stderr);
    return kBadStart;
}

std::vector<std::string_view> ArgumentsAfterProgram() {
    std::vector<std::string_view> args;
    for (int i = 1; i < __argc; ++i) args.emplace_back(__argv[i]);
    return args;
}

// The scene of a file, or an error line.
std::string LoadScene(const std::string& path, Scene& scene) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read scene file '" + path + "'";
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseScene(text.str(), scene, error)) return path + ": " + error;
    if (!GameFits(scene)) return path + ": the game's table does not fit this content origin";
    return {};
}

int RunMessageLoop() {
    MSG message{};
    while (true) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return EXIT_FAILURE;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int Run(HINSTANCE instance) {
    const std::vector<std::string_view> args = ArgumentsAfterProgram();
    PracticeTableOptions options;
    if (std::string error = ParsePracticeTableOptions(args, options); !error.empty()) {
        return FailStart(error + "\n" + std::string(kPracticeTableUsage));
    }
    std::optional<Scene> startScene;
    if (!options.sceneFile.empty()) {
        Scene scene;
        if (std::string error = LoadScene(options.sceneFile, scene); !error.empty()) {
            return FailStart(error);
        }
        if (options.skin) scene.skin = *options.skin;
        startScene = scene;
    }
    FilePtr log;
    if (!options.logFile.empty()) {
        log.reset(std::fopen(options.logFile.c_str(), "w"));
        if (!log) return FailStart("cannot write log file '" + options.logFile + "'");
    }
    // Flushed line by line, so that a script can follow the session while it runs.
    auto writeLine = [file = log.get()](const std::string& line) {
        if (file == nullptr) return;
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
        std::fflush(file);
    };
    // Without a seed every start deals a different game.
    const uint64_t seed = options.seed.value_or(GetTickCount());
    // Drawn at the system's scale, as a browser draws a page, unless told otherwise.
    const DisplayScale scale =
        options.scale.value_or(DisplayScale::FromDpi(platform::win32::SystemDpi()));
    TableSession session(seed, startScene, writeLine, GetTickCount(),
                         options.skin.value_or(Skin::Classic), scale);
    TableWindow window(session, writeLine);
    if (!window.Create(instance, options.position, kTitle)) {
        return FailStart("cannot create the window (error " + std::to_string(GetLastError()) + ")");
    }
    return RunMessageLoop();
}

}  // namespace

}  // namespace solvane::practice

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    try {
        return solvane::practice::Run(instance);
    } catch (...) {
        return EXIT_FAILURE;
    }
}
