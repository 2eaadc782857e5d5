#include "corvala/bug_report_text.h"

#include "base/program_files.h"

namespace solvane::corvala {

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += OneLine(text);
    quoted += '"';
    return quoted;
}

std::string OrUnknown(std::string_view text) {
    return text.empty() ? std::string("unknown") : OneLine(text);
}

std::string GameWindowLine(const std::optional<GameWindowFacts>& game) {
    if (!game) return "no game window selected";
    if (!game->open) return "the selected game window is no longer open";
    return "class " + Quoted(game->className) + ", title " + Quoted(game->title) +
           ", client area " + std::to_string(game->clientWidth) + " x " +
           std::to_string(game->clientHeight);
}

// A block of lines under a heading, or the heading with the words for its absence.
void AppendSection(std::string& out, std::string_view heading,
                   const std::optional<std::string>& body, std::string_view absent) {
    out += "\n";
    out += heading;
    if (!body) {
        out += ": ";
        out += absent;
        out += "\n";
        return;
    }
    out += ":\n";
    std::string lines = WithLineEnds(*body, "\n");
    while (!lines.empty() && lines.back() == '\n') lines.pop_back();
    out += lines.empty() ? std::string("(empty)") : lines;
    out += "\n";
}

}  // namespace

std::string LastLines(std::string_view text, std::size_t count) {
    const std::string lines = WithLineEnds(text, "\n");
    std::string_view rest = lines;
    while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
    if (count == 0) return {};
    // `start` walks back from one line end to the one before it.
    std::size_t start = rest.size();
    for (std::size_t found = 0; found < count; ++found) {
        if (start == 0) return std::string(rest);
        const std::size_t newline = rest.rfind('\n', start - 1);
        if (newline == std::string_view::npos) return std::string(rest);
        start = newline;
    }
    return std::string(rest.substr(start + 1));
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += lineEnd;
        } else if (text[i] == '\n') {
            out += lineEnd;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string OneLine(std::string_view text, std::size_t maxLength) {
    bool cut = false;
    if (text.size() > maxLength) {
        std::size_t end = maxLength;
        // Step back over UTF-8 continuation bytes so no character is split.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text = text.substr(0, end);
        cut = true;
    }
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    if (cut) out += "...";
    return out;
}

std::string BugReportText(const BugReportFacts& facts) {
    std::string out = "Solvane bug report\n";
    out += "Opened from: " + OrUnknown(facts.openedFrom) + "\n";
    out += "Program version: " + OrUnknown(facts.programVersion) + "\n";
    out +=
        "Main window: " +
        (facts.mainWindowTitle.empty() ? std::string("not found") : Quoted(facts.mainWindowTitle)) +
        "\n";
    out += "Windows: " + OrUnknown(facts.windowsVersion) + "\n";
    out += "Screen: " + std::to_string(facts.screenWidth) + " x " +
           std::to_string(facts.screenHeight) + " pixels, " + std::to_string(facts.dpiX) + " x " +
           std::to_string(facts.dpiY) + " dots per inch\n";
    out += "Game window: " + GameWindowLine(facts.gameWindow) + "\n";
    out += "Last table state read: " +
           (facts.lastTableState ? Quoted(*facts.lastTableState) : std::string("none yet")) + "\n";
    out += "Unread pictures kept: " + std::to_string(facts.unreadPictures) + " (in the folder \"" +
           kUnreadPictureFolder + "\" beside the program)\n";
    AppendSection(out, "Settings (Tellaro.ini)", facts.settingsText, "no settings file");
    AppendSection(
        out, "Debug log (last " + std::to_string(kDebugLogTailLines) + " lines of DebugLog.txt)",
        facts.debugLogTail, "no debug log");
    return out;
}

std::string FullReport(std::string_view userWords, std::string_view report) {
    std::string words = WithLineEnds(userWords, "\n");
    while (!words.empty() && (words.back() == '\n' || words.back() == ' ')) words.pop_back();
    std::string out = "What happened, in the user's words:\n";
    out += words.empty() ? std::string("(nothing written)") : words;
    out += "\n\n";
    out += WithLineEnds(report, "\n");
    return out;
}

}  // namespace solvane::corvala
