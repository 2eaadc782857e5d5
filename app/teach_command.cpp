#include "app/teach_command.h"

#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

#include "base/words.h"
#include "calibration/template_calibration.h"

namespace solvane {

namespace {

bool ParseNumber(std::string_view text, int32_t& value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<TeachCommand> Fail(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

std::optional<TeachCommand> ParsePointCommand(TeachCommand command, std::string_view rest,
                                              std::string& error) {
    const std::vector<std::string_view> words = SplitWords(rest);
    const bool anchor = command.verb == TeachCommand::Verb::Anchor;
    const size_t most = anchor ? 3 : 2;
    if (words.size() < 2 || words.size() > most || !ParseNumber(words[0], command.point.x) ||
        !ParseNumber(words[1], command.point.y)) {
        return Fail(error, anchor ? "anchor X Y [table|panel]" : "nudge DX DY");
    }
    if (words.size() == 3) {
        if (words[2] == "table") {
            command.kind = AnchorKind::TableAnchor;
        } else if (words[2] == "panel") {
            command.kind = AnchorKind::PanelAnchor;
        } else {
            return Fail(error, "an anchor is of kind table or panel");
        }
    }
    return command;
}

}  // namespace

std::optional<TeachCommand> ParseTeachCommand(std::string_view line, std::string& error) {
    const std::string_view text = Trimmed(line);
    const size_t space = std::min(text.find(' '), text.size());
    const std::string_view verb = text.substr(0, space);
    const std::string_view rest = Trimmed(text.substr(space));
    TeachCommand command;
    if (verb == "open" || verb == "cards") {
        if (rest.empty()) return Fail(error, std::string(verb) + " needs a value");
        command.verb = verb == "open" ? TeachCommand::Verb::Open : TeachCommand::Verb::Cards;
        command.text = std::string(rest);
        return command;
    }
    if (verb == "anchor" || verb == "nudge") {
        command.verb = verb == "anchor" ? TeachCommand::Verb::Anchor : TeachCommand::Verb::Nudge;
        return ParsePointCommand(std::move(command), rest, error);
    }
    if (verb == "shows") {
        command.verb = TeachCommand::Verb::Shows;
        command.shown = TableState(kTableStateLength, '.');
        if (!ParseShownElements(rest, command.shown, error)) return std::nullopt;
        return command;
    }
    if (verb == "zoom") {
        command.verb = TeachCommand::Verb::Zoom;
        if (!ParseNumber(rest, command.zoom) || command.zoom < 0 || command.zoom > 8) {
            return Fail(error, "zoom 0 (fit) to 8");
        }
        return command;
    }
    return Fail(error, "unknown step '" + std::string(verb) +
                           "' (open, anchor, nudge, cards, shows, zoom)");
}

}  // namespace solvane
