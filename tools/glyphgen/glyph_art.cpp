#include "tools/glyphgen/glyph_art.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "vision/glyph_table.h"

namespace solvane::glyphgen {

namespace {

constexpr char kPaper = '.';
constexpr char kInk = '#';
constexpr size_t kSourceWidth = 100;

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

void AppendWrapped(std::string& out, std::string& line, const std::string& item) {
    if (line.size() + item.size() + 1 > kSourceWidth) {
        out += line + "\n";
        line = "   ";
    }
    line += " " + item;
}

void AppendGlyphSource(std::string& out, const GlyphArt& glyph) {
    out += "    // '" + std::string(1, glyph.character) + "' " +
           std::to_string(glyph.rows.front().size()) + "x" + std::to_string(glyph.rows.size()) +
           "\n";
    std::string line = "   ";
    std::string row;
    for (const int32_t word : GlyphRunWords(glyph)) {
        row += std::to_string(word) + ",";
        if (word == 0) {
            AppendWrapped(out, line, row);
            row.clear();
        }
    }
    AppendWrapped(out, line, std::to_string(GlyphCodeWord(glyph.character)) + ",");
    out += line + "\n";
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

std::string GlyphTableSource(const std::vector<GlyphSetArt>& sets) {
    std::string out =
        "// Generated by tools/glyphgen from the art in res/glyphs: change the art and run the\n"
        "// glyph_table target, never this file.\n"
        "// clang-format off\n"
        "#include \"vision/glyph_table.h\"\n\n"
        "namespace solvane {\n\n"
        "namespace {\n\n"
        "constexpr int32_t kGlyphWords[] = {\n";
    for (const GlyphSetArt& set : sets) {
        out += "    // set " + std::to_string(set.id) + ": " + std::to_string(set.glyphs.size()) +
               " glyphs\n";
        out += "    " + std::to_string(set.id) + ", " + std::to_string(set.threshold) + ", " +
               std::to_string(set.reserved) + ",\n";
        for (const GlyphArt& glyph : set.glyphs) AppendGlyphSource(out, glyph);
        out += "    " + std::to_string(GLYPHSET_END) + ",\n";
    }
    out +=
        "};\n\n"
        "}  // namespace\n\n"
        "const std::span<const int32_t> GlyphTable{kGlyphWords};\n\n"
        "}  // namespace solvane\n"
        "// clang-format on\n";
    return out;
}

bool GenerateGlyphTableSource(const std::filesystem::path& artFolder, std::string& source,
                              std::string& error) {
    std::vector<GlyphSetArt> sets;
    for (const std::string_view name : kGlyphArtFiles) {
        const std::filesystem::path path = artFolder / name;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot read " + path.string();
            return false;
        }
        std::ostringstream text;
        text << file.rdbuf();
        GlyphSetArt set;
        if (!ParseGlyphSet(text.str(), set, error)) {
            error = path.string() + ": " + error;
            return false;
        }
        sets.push_back(std::move(set));
    }
    source = GlyphTableSource(sets);
    return true;
}

}  // namespace solvane::glyphgen
