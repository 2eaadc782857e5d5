// Arbitrary bytes as a settings file: every read of the ten settings, a write and the rewrite must
// work, and the written value must read back from the rewritten file. A NUL character cuts a name
// short before its trailing spaces are trimmed, so such files may read differently once rewritten
// (as they do with the system's functions); so may a file whose rewrite begins with the bytes of
// a byte-order mark that were not at its start before. The read-back check skips both.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_document.h"
#include "settings/profile_encoding.h"
#include "settings/profile_text.h"

namespace {

using solvane::settings::IniDocument;

struct Key {
    const char* section;
    const char* name;
};

constexpr Key kKeys[] = {{"SPEED", "PlaySpeed:"},           {"GENERAL", "AlwaysHint:"},
                         {"GENERAL", "MinimizeToTray:"},    {"GENERAL", "AlwaysOnTop:"},
                         {"AUTO-PLAY", "AlwaysPlayAgain:"}, {"AUTO-PLAY", "PlayTime:"},
                         {"SOUND", "PlaySoundOnStart2:"},   {"SOUND", "SoundFile:"},
                         {"AUTO-PLAY", "JoiningPlayer"},    {"AUTO-PLAY", "MissingPlayer"}};

void ReadAll(const IniDocument& document) {
    for (const Key& key : kKeys) {
        const std::optional<std::string> value = document.Value(key.section, key.name);
        if (!value) continue;
        using namespace solvane::settings;
        (void)ParseProfileInteger(CopyProfileEntry(*value, kIntegerReadChars));
        (void)CopyProfileEntry(*value, kWholeValue);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniDocument document = IniDocument::Parse(bytes);
    ReadAll(document);

    const Key& written = kKeys[size % std::size(kKeys)];
    document.Set(written.section, written.name, "5");
    const std::string rewritten = document.Serialize();
    const IniDocument again = IniDocument::Parse(rewritten);
    ReadAll(again);
    const bool markAppeared = again.Encoding() != document.Encoding();
    const bool hasNul =
        solvane::settings::DecodeProfile(bytes).text.find('\0') != std::string::npos;
    const bool rereadMayDiffer = hasNul || markAppeared;
    if (!rereadMayDiffer &&
        again.Value(written.section, written.name) != std::optional<std::string>("5"))
        __builtin_trap();
    return 0;
}
