// Arbitrary bytes as a settings file: every read of the ten settings, a write and the rewrite must
// work, and the written value must read back from the rewritten file. A NUL byte cuts a name short
// before its trailing spaces are trimmed, so such files may read differently once rewritten (as
// they do with the system's functions); so may a file whose rewrite begins with the bytes of the
// UTF-8 marker that were not at its start before. The read-back check skips both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_document.h"
#include "settings/profile_text.h"

namespace {

using solvane::settings::IniDocument;
using solvane::settings::IniKey;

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
        const IniKey* found = document.Find(key.section, key.name);
        if (!found || !found->value) continue;
        using namespace solvane::settings;
        (void)ParseProfileInteger(CopyProfileEntry(*found->value, kIntegerReadChars));
        (void)CopyProfileEntry(*found->value, kWholeValue);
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
    const IniKey* found = again.Find(written.section, written.name);
    const std::string_view marker = "\xEF\xBB\xBF";
    const bool markerAppeared = rewritten.starts_with(marker) && !bytes.starts_with(marker);
    const bool rereadMayDiffer = bytes.find('\0') != std::string_view::npos || markerAppeared;
    if (!rereadMayDiffer && (!found || found->value != std::optional<std::string>("5")))
        __builtin_trap();
    return 0;
}
