#pragma once

// Character rules of the Windows profile format, shared by the reader and the writer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace solvane::settings {

// What the profile functions hand out for an integer read: a buffer of 30 characters.
inline constexpr size_t kIntegerReadChars = 30;
// Any length: the value is taken whole.
inline constexpr size_t kWholeValue = static_cast<size_t>(-1);

// Tab, line feed, vertical tab, form feed, carriage return, space and ^Z (an old end-of-file mark).
bool IsProfileSpace(char c);

// The text without profile spaces at either end.
std::string_view TrimProfileSpaces(std::string_view text);

// Equal when the ASCII letters match regardless of case; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The value as copied into a buffer of bufferChars characters (terminator included): one pair of
// matching surrounding quotes (' or ") removed, cut to bufferChars - 1 characters. bufferChars
// >= 1.
std::string CopyProfileEntry(std::string_view value, size_t bufferChars);

// The default of a string read: trailing spaces removed, but never its first character.
std::string_view TrimDefaultValue(std::string_view defaultValue);

// The integer of a profile value: leading blanks, an optional + or -, an optional 0x, 0o or 0b
// base prefix, then the leading digits of that base; no digits give 0. Wraps modulo 2^32.
uint32_t ParseProfileInteger(std::string_view text);

}  // namespace solvane::settings
