#include "tools/practice-table/scene_text.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "base/words.h"

namespace solvane::practice {

namespace {

using Words = std::vector<std::string_view>;

template <typename T>
bool ParseNumber(std::string_view word, T& out) {
    T value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// Picks one of two words; false for anything else.
bool ParseChoice(std::string_view word, std::string_view first, std::string_view second,
                 bool& isSecond) {
    if (word == first) {
        isSecond = false;
        return true;
    }
    if (word == second) {
        isSecond = true;
        return true;
    }
    return false;
}

bool ParseCard(std::string_view word, CardFace& face) {
    if (word.size() != 2) return false;
    face = CardFace{word[0], word[1]};
    return true;
}

bool ParseKind(std::string_view word, SceneKind& kind) {
    if (word == "table")
        kind = SceneKind::Table;
    else if (word == "panel")
        kind = SceneKind::Panel;
    else if (word == "none")
        kind = SceneKind::NoGame;
    else
        return false;
    return true;
}

bool ParseYellow(std::string_view word, YellowShade& shade) {
    if (word == "gold")
        shade = YellowShade::Gold;
    else if (word == "pale")
        shade = YellowShade::Pale;
    else if (word == "lemon")
        shade = YellowShade::Lemon;
    else
        return false;
    return true;
}

// Applies one line's words to the scene; false when the key or its values are not understood.
bool ApplyLine(const Words& w, Scene& s) {
    const std::string_view key = w[0];
    const size_t n = w.size() - 1;
    bool second = false;
    if (key == "kind" && n == 1) return ParseKind(w[1], s.kind);
    if (key == "view" && n == 1 && ParseChoice(w[1], "desktop", "document", second)) {
        s.noGameView = second ? NoGameView::Document : NoGameView::Desktop;
        return true;
    }
    if (key == "window" && n == 2) {
        return ParseNumber(w[1], s.windowWidth) && ParseNumber(w[2], s.windowHeight);
    }
    if (key == "content" && n == 2) {
        return ParseNumber(w[1], s.contentOrigin.x) && ParseNumber(w[2], s.contentOrigin.y);
    }
    if (key == "shown" && n == 1) {
        s.shown = std::string(w[1]);
        return true;
    }
    if (key == "hide157" && n == 1 && ParseChoice(w[1], "0", "1", second)) {
        s.hide157 = second;
        return true;
    }
    if (key == "bet" && n == 2 && ParseChoice(w[2], "plain", "light", s.betHighlighted) &&
        ParseChoice(w[1], "teal", "brown", second)) {
        s.betColouring = second ? BetColouring::Brown : BetColouring::Teal;
        return true;
    }
    if (key == "call" && n == 1 && ParseChoice(w[1], "brown", "light", second)) {
        s.callStyle = second ? CallStyle::LightBrown : CallStyle::Brown;
        return true;
    }
    if (key == "check" && n == 1) return ParseChoice(w[1], "plain", "light", s.checkHighlighted);
    if (key == "fold" && n == 1) return ParseChoice(w[1], "plain", "light", s.foldHighlighted);
    if (key == "yellow" && n == 1) return ParseYellow(w[1], s.yellowShade);
    if (key == "marker" && n == 1 && ParseChoice(w[1], "cream", "dark", second)) {
        s.markerShade = second ? MarkerShade::Dark : MarkerShade::Cream;
        return true;
    }
    if (key == "cards" && n == s.cards.size()) {
        for (size_t i = 0; i < s.cards.size(); ++i) {
            if (!ParseCard(w[i + 1], s.cards[i])) return false;
        }
        return true;
    }
    if (key == "noise" && n == 2) {
        return ParseNumber(w[1], s.noise) && ParseNumber(w[2], s.noiseSeed);
    }
    if (key == "opponents" && n == 1) return ParseNumber(w[1], s.opponents);
    if (key == "skin" && n == 1) {
        const auto skin = SkinNamed(w[1]);
        if (skin) s.skin = *skin;
        return skin.has_value();
    }
    return false;
}

std::string_view KindText(SceneKind kind) {
    switch (kind) {
        case SceneKind::Table:
            return "table";
        case SceneKind::Panel:
            return "panel";
        case SceneKind::NoGame:
            break;
    }
    return "none";
}

std::string_view YellowText(YellowShade shade) {
    switch (shade) {
        case YellowShade::Gold:
            return "gold";
        case YellowShade::Pale:
            return "pale";
        case YellowShade::Lemon:
            break;
    }
    return "lemon";
}

std::string_view PlainOrLight(bool light) {
    return light ? "light" : "plain";
}

}  // namespace

std::string CardText(const CardFace& face) {
    return std::string{face.rank, face.suit};
}

std::string FormatScene(const Scene& s) {
    std::string out;
    auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key).append(" ").append(value).append("\n");
    };
    line("kind", KindText(s.kind));
    line("view", s.noGameView == NoGameView::Desktop ? "desktop" : "document");
    line("window", std::to_string(s.windowWidth) + " " + std::to_string(s.windowHeight));
    line("content", std::to_string(s.contentOrigin.x) + " " + std::to_string(s.contentOrigin.y));
    line("shown", s.shown);
    line("hide157", s.hide157 ? "1" : "0");
    line("bet", std::string(s.betColouring == BetColouring::Teal ? "teal " : "brown ") +
                    std::string(PlainOrLight(s.betHighlighted)));
    line("call", s.callStyle == CallStyle::Brown ? "brown" : "light");
    line("check", PlainOrLight(s.checkHighlighted));
    line("fold", PlainOrLight(s.foldHighlighted));
    line("yellow", YellowText(s.yellowShade));
    line("marker", s.markerShade == MarkerShade::Cream ? "cream" : "dark");
    std::string cards;
    for (const CardFace& face : s.cards) {
        if (!cards.empty()) cards.push_back(' ');
        cards.append(CardText(face));
    }
    line("cards", cards);
    line("noise", std::to_string(s.noise) + " " + std::to_string(s.noiseSeed));
    line("opponents", std::to_string(s.opponents));
    // Only a skin other than the default is written, so the classic scene files stay as they are.
    if (s.skin != Skin::Classic) line("skin", SkinName(s.skin));
    return out;
}

bool ParseScene(std::string_view text, Scene& scene, std::string& error) {
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const Words words = SplitWords(line);
        if (words.empty()) continue;
        if (!ApplyLine(words, scene)) {
            error = "line " + std::to_string(lineNumber) + ": cannot read '" +
                    std::string(words[0]) + "' with these values";
            return false;
        }
    }
    error = ValidateScene(scene);
    return error.empty();
}

}  // namespace solvane::practice
