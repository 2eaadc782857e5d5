#pragma once

// The text of a bug report, put together from facts the Windows side gathers, so that what the
// user sees, saves and copies is decided in one portable place.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::corvala {

// The game window the program had selected when the report was asked for.
struct GameWindowFacts {
    bool open = true;  // false when the handle no longer names a window
    std::string className;
    std::string title;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Everything the report says. Texts are UTF-8; an empty optional means "there is none".
struct BugReportFacts {
    std::string openedFrom;       // what the program passed along, e.g. the menu it came from
    std::string programVersion;   // the executable's file version, empty when unknown
    std::string mainWindowTitle;  // empty when no main window was found
    std::string windowsVersion;
    int screenWidth = 0;
    int screenHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
    std::optional<GameWindowFacts> gameWindow;
    std::optional<std::string> lastTableState;
    std::optional<std::string> settingsText;  // the settings file as it lies on disk
    std::optional<std::string> debugLogTail;
    // Pictures the reader could not use, kept in the program's folder for teaching.
    int unreadPictures = 0;
};

// How many lines of the debug log a report carries, and how long a one-line field may grow.
inline constexpr std::size_t kDebugLogTailLines = 50;
inline constexpr std::size_t kMaxFieldLength = 300;

// The last `count` lines of the text, without a final line end; all of it when it has fewer.
std::string LastLines(std::string_view text, std::size_t count);

// The text with every line end ("\r\n", "\r" or "\n") written as `lineEnd`.
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);

// A field fit for one line: control characters become spaces and the text is cut after
// `maxLength` bytes (never inside a UTF-8 sequence), marked with "...".
std::string OneLine(std::string_view text, std::size_t maxLength = kMaxFieldLength);

// The report, "\n"-separated lines.
std::string BugReportText(const BugReportFacts& facts);

// What Save and Copy hand on: the user's own words first, then the report.
std::string FullReport(std::string_view userWords, std::string_view report);

}  // namespace solvane::corvala
