#pragma once

// The encodings a profile file may be in. The profile functions hand out text in the ANSI code
// page (Windows-1252 on the systems the settings are checked against), but a file that starts
// with a byte-order mark is read and rewritten as Unicode.

#include <string>
#include <string_view>

namespace solvane::settings {

enum class ProfileEncoding { Ansi, Utf8, Utf16Le, Utf16Be };

struct DecodedProfile {
    ProfileEncoding encoding = ProfileEncoding::Ansi;
    // The bytes themselves for an ANSI file, else UTF-8 (a UTF-16 unit without its partner keeps
    // its own three-byte form so that it is written back unchanged).
    std::string text;
};

// EF BB BF selects UTF-8, FF FE UTF-16LE, FE FF UTF-16BE; anything else is ANSI. Malformed UTF-8
// becomes U+FFFD; an odd last byte of UTF-16 counts as a unit whose other byte is 0.
DecodedProfile DecodeProfile(std::string_view bytes);

// The file's bytes for decoded text in an encoding, mark included.
std::string EncodeProfile(std::string_view text, ProfileEncoding encoding);

// ANSI text as UTF-8.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 text in the ANSI code page; a character it lacks becomes one "?" per UTF-16 unit.
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace solvane::settings
