#include "vision/glyph_art.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "vision/glyph_table.h"

namespace solvane {

namespace {

constexpr std::string_view kScaleWord = "scale ";

constexpr char kPaper = '.';
constexpr char kInk = '#';

std::string LineError(size_t lineNumber, std::string_view message) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(message);
}

bool ParseInt(std::string_view text, int32_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "set ID THRESHOLD RESERVED"
bool ParseSetLine(std::string_view line, GlyphSetArt& set) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words.size() == 4 && words[0] == "set" && ParseInt(words[1], set.id) &&
           ParseInt(words[2], set.threshold) && ParseInt(words[3], set.reserved);
}

bool IsRowLine(std::string_view line) {
    return !line.empty() && line.find_first_not_of(".#") == std::string_view::npos;
}

// Checks a finished glyph; empty when it keeps the layout rules.
std::string GlyphFault(const GlyphArt& glyph) {
    if (glyph.rows.empty()) return "glyph without rows";
    const size_t width = glyph.rows.front().size();
    if (width < 3) return "glyph narrower than 3 columns";
    bool hasInk = false;
    for (const std::string& row : glyph.rows) {
        if (row.size() != width) return "rows of unequal length";
        if (row.front() != kPaper || row.back() != kPaper) return "ink in a side column";
        hasInk = hasInk || row.find(kInk) != std::string::npos;
    }
    if (!hasInk) return "glyph without ink";
    return {};
}

bool FinishGlyph(GlyphSetArt& set, GlyphArt& glyph, size_t lineNumber, std::string& error) {
    if (glyph.character == 0) return true;
    const std::string fault = GlyphFault(glyph);
    if (!fault.empty()) {
        error = LineError(lineNumber, "glyph '" + std::string(1, glyph.character) + "': " + fault);
        return false;
    }
    set.glyphs.push_back(std::move(glyph));
    glyph = GlyphArt{};
    return true;
}

}  // namespace

bool ParseGlyphSet(std::string_view text, GlyphSetArt& set, std::string& error) {
    set = GlyphSetArt{};
    bool haveHeader = false;
    GlyphArt glyph;
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with("//")) continue;
        if (line.empty()) {
            if (!FinishGlyph(set, glyph, lineNumber, error)) return false;
        } else if (line.starts_with("set ")) {
            if (haveHeader || !ParseSetLine(line, set)) {
                error = LineError(lineNumber, "bad or repeated set line");
                return false;
            }
            haveHeader = true;
        } else if (line.starts_with("glyph ")) {
            if (!FinishGlyph(set, glyph, lineNumber, error)) return false;
            const char c = line.size() == 7 ? line[6] : 0;
            if (!haveHeader || c <= ' ' || c > '~') {
                error = LineError(lineNumber, "glyph line without a set or a printable character");
                return false;
            }
            glyph.character = c;
        } else if (IsRowLine(line) && glyph.character != 0) {
            glyph.rows.emplace_back(line);
        } else {
            error = LineError(lineNumber, "unexpected line");
            return false;
        }
    }
    if (!FinishGlyph(set, glyph, lineNumber, error)) return false;
    if (!haveHeader) {
        error = "no set line";
        return false;
    }
    return true;
}

std::vector<int32_t> GlyphRunWords(const GlyphArt& glyph) {
    std::vector<int32_t> words;
    for (const std::string& row : glyph.rows) {
        char current = kPaper;
        int32_t length = 0;
        for (const char c : row) {
            if (c != current) {
                words.push_back(length);
                current = c;
                length = 0;
            }
            ++length;
        }
        words.push_back(length);
        words.push_back(0);
    }
    return words;
}

std::vector<int32_t> GlyphTableWords(const std::vector<GlyphSetArt>& sets) {
    std::vector<int32_t> words;
    for (const GlyphSetArt& set : sets) {
        words.insert(words.end(), {set.id, set.threshold, set.reserved});
        for (const GlyphArt& glyph : set.glyphs) {
            const std::vector<int32_t> runs = GlyphRunWords(glyph);
            words.insert(words.end(), runs.begin(), runs.end());
            words.push_back(GlyphCodeWord(glyph.character));
        }
        words.push_back(GLYPHSET_END);
    }
    return words;
}

std::optional<DisplayScale> GlyphTextScale(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && !text.substr(at).starts_with("set ")) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(kScaleWord)) {
            return DisplayScale::Parse(std::string(line.substr(kScaleWord.size())));
        }
        at = end + 1;
    }
    return std::nullopt;
}

std::string GlyphScaleLine(const DisplayScale& scale) {
    return std::string(kScaleWord) + scale.Name() + "\n";
}

bool ParseGlyphSets(std::string_view text, std::vector<GlyphSetArt>& sets, std::string& error) {
    sets.clear();
    // Each set's text runs from its "set" line to the next; lines are numbered in the whole text.
    std::vector<size_t> starts;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos).starts_with("set ")) starts.push_back(pos);
        const size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    if (starts.empty()) {
        error = "no set line";
        return false;
    }
    // Before the first set only notes and blank lines.
    size_t lineNumber = 0;
    for (size_t at = 0; at < starts.front();) {
        const size_t end = std::min(text.find('\n', at), starts.front());
        std::string_view line = text.substr(at, end - at);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(kScaleWord)) {
            if (!DisplayScale::Parse(std::string(line.substr(kScaleWord.size())))) {
                error =
                    LineError(lineNumber, "a scale from 100 % to 250 %, such as \"scale 150 %\"");
                return false;
            }
        } else if (!line.empty() && !line.starts_with("//")) {
            error = LineError(lineNumber, "unexpected line before the first set");
            return false;
        }
        at = end + 1;
    }
    std::set<int32_t> ids;
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        const size_t lineOffset = static_cast<size_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(starts[i]), '\n'));
        GlyphSetArt set;
        if (!ParseGlyphSet(text.substr(starts[i], end - starts[i]), set, error)) {
            // Renumber "line N" from the set's own text to the whole file.
            size_t n = 0;
            const auto [after, ec] =
                std::from_chars(error.data() + 5, error.data() + error.size(), n);
            if (error.starts_with("line ") && ec == std::errc()) {
                error = "line " + std::to_string(n + lineOffset) + std::string(after);
            }
            return false;
        }
        if (!ids.insert(set.id).second) {
            error = "line " + std::to_string(lineOffset + 1) + ": set " + std::to_string(set.id) +
                    " given twice";
            return false;
        }
        sets.push_back(std::move(set));
    }
    return true;
}

std::string FormatGlyphSets(const std::vector<GlyphSetArt>& sets) {
    std::string out;
    for (const GlyphSetArt& set : sets) {
        out.append("set ").append(std::to_string(set.id)).append(" ");
        out.append(std::to_string(set.threshold)).append(" ");
        out.append(std::to_string(set.reserved)).append("\n");
        for (const GlyphArt& glyph : set.glyphs) {
            out.append("\nglyph ").append(1, glyph.character).append("\n");
            for (const std::string& row : glyph.rows) out.append(row).append("\n");
        }
        out.append("\n");
    }
    return out;
}

GlyphArt GlyphArtOf(const Image& glyph, ColorRef paper, char character) {
    GlyphArt art;
    art.character = character;
    const Bgr paperPixel = BgrOf(paper);
    for (int32_t y = 0; y < glyph.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < glyph.Width(); ++x) {
            row.push_back(glyph.At(x, y) == paperPixel ? kPaper : kInk);
        }
        art.rows.push_back(std::move(row));
    }
    return art;
}

}  // namespace solvane
