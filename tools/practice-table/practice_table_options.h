#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// The command line of PracticeTable.exe.
struct PracticeTableOptions {
    // The deal; none lets the program pick one.
    std::optional<uint64_t> seed;
    // Where the session's events go; empty for no log.
    std::string logFile;
    // A scene file shown as the first screen in place of a dealt one.
    std::string sceneFile;
    // The window's top-left corner on the screen.
    Point position{40, 30};
    // The look of the game; none keeps the start scene's, or classic.
    std::optional<Skin> skin;
    // The display scale the page is drawn at; none takes the system's, as a browser does.
    std::optional<DisplayScale> scale;
};

inline constexpr std::string_view kPracticeTableUsage =
    "usage: PracticeTable.exe [--seed N] [--log FILE] [--scene FILE] [--pos X Y] "
    "[--skin classic|dusk] [--scale S]";

// Reads the arguments that follow the program's name into options (a repeated option: the last
// one counts). Returns one line saying what is wrong (an unknown option, a missing or malformed
// value, a stray argument), or empty when the whole line was read.
std::string ParsePracticeTableOptions(std::span<const std::string_view> args,
                                      PracticeTableOptions& options);

}  // namespace solvane::practice
