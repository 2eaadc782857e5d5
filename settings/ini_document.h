#pragma once

// An INI file as the Windows profile functions see it: sections of keys, looked up without case,
// first match wins, and written back whole in a normalised form and in the file's own encoding.
// Names and values passed in and handed out are in the ANSI code page, as the A functions take
// them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/profile_encoding.h"

namespace solvane::settings {

// Names and values are kept as the file holds them (decoded to UTF-8 for a Unicode file).
struct IniKey {
    std::string name;
    std::optional<std::string> value;  // none for a line without "="
};

struct IniSection {
    std::string name;  // empty for the lines before the first header (and for "[]")
    std::vector<IniKey> keys;
};

class IniDocument {
  public:
    // Any bytes are accepted; lines that are neither headers nor keys do not exist in this format.
    static IniDocument Parse(std::string_view bytes);

    // The key in the first section of that name, or null. Both names are compared without case
    // after their surrounding spaces are removed; within the section the first key wins.
    const IniKey* Find(std::string_view section, std::string_view key) const;

    // The value of the key Find finds, in the ANSI code page; none for a missing key or a key line
    // without "=".
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the key's value in place, or appends the key at the end of its section, or appends
    // the section at the end of the document. Leading spaces of the value are dropped. True when
    // the document changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole file: "[name]" headers and "name=value" lines, each ended by CR LF, in the
    // encoding the file was read in.
    std::string Serialize() const;

    const std::vector<IniSection>& Sections() const { return sections_; }
    ProfileEncoding Encoding() const { return encoding_; }

  private:
    void AddLine(std::string_view line);
    // ANSI text as this file holds text.
    std::string FromAnsi(std::string_view ansi) const;

    ProfileEncoding encoding_ = ProfileEncoding::Ansi;
    std::vector<IniSection> sections_{IniSection{}};
};

}  // namespace solvane::settings
