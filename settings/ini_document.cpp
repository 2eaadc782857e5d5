#include "settings/ini_document.h"

#include "settings/profile_text.h"

namespace solvane::settings {

namespace {

// Names and values are C strings to the system: anything after a NUL byte is lost.
std::string_view AsCString(std::string_view text) {
    return text.substr(0, text.find('\0'));
}
std::string UpToNul(std::string_view text) {
    return std::string(AsCString(text));
}

std::string_view TrimLeadingSpaces(std::string_view text) {
    while (!text.empty() && IsProfileSpace(text.front())) text.remove_prefix(1);
    return text;
}

// The first section of that name, compared without case; null when there is none.
template <class Sections>
auto FindSection(Sections& sections, std::string_view trimmedName) -> decltype(&sections[0]) {
    for (auto& section : sections) {
        if (EqualsIgnoringCase(section.name, trimmedName)) return &section;
    }
    return nullptr;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view fileBytes) {
    IniDocument document;
    DecodedProfile decoded = DecodeProfile(fileBytes);
    document.encoding_ = decoded.encoding;
    const std::string_view bytes = decoded.text;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        document.AddLine(bytes.substr(start, end - start));
        start = bytes.find_first_not_of("\r\n", end);
        if (start == std::string_view::npos) break;
    }
    return document;
}

void IniDocument::AddLine(std::string_view rawLine) {
    const std::string_view line = TrimProfileSpaces(rawLine);
    if (line.empty()) return;
    const size_t closing = line.rfind(']');
    // A "[" without a "]" makes an ordinary key line.
    if (line.front() == '[' && closing != std::string_view::npos) {
        const std::string_view name = line.substr(1, closing - 1);
        sections_.push_back(IniSection{UpToNul(TrimProfileSpaces(name)), {}});
        return;
    }
    std::string_view name = line;
    std::optional<std::string_view> value;
    if (const size_t equals = line.find('='); equals != std::string_view::npos) {
        name = TrimProfileSpaces(line.substr(0, equals));
        value = TrimLeadingSpaces(line.substr(equals + 1));
    }
    std::vector<IniKey>& keys = sections_.back().keys;
    // Runs of nameless lines collapse into one, as the system stores them.
    if (name.empty() && !keys.empty() && keys.back().name.empty()) return;
    keys.push_back(IniKey{UpToNul(name), value ? std::optional(UpToNul(*value)) : std::nullopt});
}

std::string IniDocument::FromAnsi(std::string_view ansi) const {
    ansi = AsCString(ansi);
    return encoding_ == ProfileEncoding::Ansi ? std::string(ansi) : AnsiToUtf8(ansi);
}

const IniKey* IniDocument::Find(std::string_view section, std::string_view key) const {
    const std::string wantedSection = FromAnsi(section);
    const IniSection* found = FindSection(sections_, TrimProfileSpaces(wantedSection));
    if (!found) return nullptr;
    const std::string wantedKey = FromAnsi(key);
    const std::string_view wanted = TrimProfileSpaces(wantedKey);
    for (const IniKey& k : found->keys) {
        if (EqualsIgnoringCase(k.name, wanted)) return &k;
    }
    return nullptr;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    const IniKey* found = Find(section, key);
    if (!found || !found->value) return std::nullopt;
    return encoding_ == ProfileEncoding::Ansi ? *found->value : Utf8ToAnsi(*found->value);
}

bool IniDocument::Set(std::string_view ansiSection, std::string_view ansiKey,
                      std::string_view ansiValue) {
    const std::string sectionText = FromAnsi(ansiSection);
    const std::string keyText = FromAnsi(ansiKey);
    const std::string valueText = FromAnsi(ansiValue);
    const std::string_view section = sectionText;
    const std::string_view key = keyText;
    const std::string_view value = TrimLeadingSpaces(valueText);
    // New names keep their trailing spaces, as the system stores them.
    IniSection* target = FindSection(sections_, TrimProfileSpaces(section));
    if (!target) {
        sections_.push_back(IniSection{std::string(TrimLeadingSpaces(section)), {}});
        target = &sections_.back();
    }
    const std::string_view wanted = TrimProfileSpaces(key);
    for (IniKey& k : target->keys) {
        if (!EqualsIgnoringCase(k.name, wanted)) continue;
        if (k.value && *k.value == value) return false;
        k.value = std::string(value);
        return true;
    }
    target->keys.push_back(IniKey{std::string(TrimLeadingSpaces(key)), std::string(value)});
    return true;
}

std::string IniDocument::Serialize() const {
    std::string out;
    for (const IniSection& section : sections_) {
        if (!section.name.empty()) out += "[" + section.name + "]\r\n";
        for (const IniKey& key : section.keys) {
            out += key.name;
            if (key.value) out += "=" + *key.value;
            out += "\r\n";
        }
    }
    return EncodeProfile(out, encoding_);
}

}  // namespace solvane::settings
