#include "settings/profile_encoding.h"

#include <array>
#include <cstdint>

namespace solvane::settings {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 at 0x80 to 0x9F; the five bytes it leaves undefined stand for the control
// characters of the same number, as the system converts them.
constexpr std::array<char16_t, 32> kAnsiHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t AnsiToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kAnsiHighControls[byte - 0x80];
    return byte;
}

// The ANSI byte of a code point, or none.
int CodePointToAnsi(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (size_t i = 0; i < kAnsiHighControls.size(); ++i) {
        if (kAnsiHighControls[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The next character of UTF-8 from a file: a malformed sequence gives one U+FFFD for its longest
// valid beginning (at least one byte).
char32_t NextFileUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int following = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the first following byte
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return kReplacement;
    }
    for (int i = 0; i < following; ++i) {
        if (at >= text.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(text[at]);
        const bool allowed = i == 0 ? (next >= low && next <= high) : IsContinuation(next);
        if (!allowed) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
        ++at;
    }
    return cp;
}

// The next character of UTF-8 made here (well formed, except that lone UTF-16 units keep their
// three-byte form).
char32_t NextOwnUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t cp = following == 0 ? lead : lead & (0x3F >> following);
    for (; following > 0 && at < text.size() && IsContinuation(text[at]); --following)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    return cp;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) AppendUtf8(text, NextFileUtf8(bytes, at));
    return text;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size() / 2);
    const auto unitAt = [&](size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(text, unit);
    }
    return text;
}

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

std::string EncodeUtf16(std::string_view text, bool bigEndian) {
    std::string out(bigEndian ? kUtf16BeMark : kUtf16LeMark);
    for (size_t at = 0; at < text.size();) {
        const char32_t cp = NextOwnUtf8(text, at);
        if (cp >= 0x10000) {
            AppendUtf16Unit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            AppendUtf16Unit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUtf16Unit(out, cp, bigEndian);
        }
    }
    return out;
}

}  // namespace

DecodedProfile DecodeProfile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return {ProfileEncoding::Utf8, DecodeUtf8(bytes.substr(kUtf8Mark.size()))};
    if (bytes.starts_with(kUtf16LeMark))
        return {ProfileEncoding::Utf16Le, DecodeUtf16(bytes.substr(kUtf16LeMark.size()), false)};
    if (bytes.starts_with(kUtf16BeMark))
        return {ProfileEncoding::Utf16Be, DecodeUtf16(bytes.substr(kUtf16BeMark.size()), true)};
    return {ProfileEncoding::Ansi, std::string(bytes)};
}

std::string EncodeProfile(std::string_view text, ProfileEncoding encoding) {
    switch (encoding) {
        case ProfileEncoding::Utf8:
            return std::string(kUtf8Mark) + std::string(text);
        case ProfileEncoding::Utf16Le:
            return EncodeUtf16(text, false);
        case ProfileEncoding::Utf16Be:
            return EncodeUtf16(text, true);
        case ProfileEncoding::Ansi:
            break;
    }
    return std::string(text);
}

std::string AnsiToUtf8(std::string_view ansi) {
    std::string text;
    text.reserve(ansi.size());
    for (const char c : ansi) AppendUtf8(text, AnsiToCodePoint(static_cast<unsigned char>(c)));
    return text;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    std::string ansi;
    ansi.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const char32_t cp = NextOwnUtf8(utf8, at);
        const int byte = CodePointToAnsi(cp);
        if (byte >= 0) {
            ansi += static_cast<char>(byte);
        } else {
            ansi += cp >= 0x10000 ? "??" : "?";
        }
    }
    return ansi;
}

}  // namespace solvane::settings
