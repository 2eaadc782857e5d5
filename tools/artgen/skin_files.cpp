#include "tools/artgen/skin_files.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/resource.h"
#include "base/bmp_file.h"
#include "tools/artgen/hint_markers.h"
#include "tools/artgen/ico_file.h"
#include "tools/artgen/program_icons.h"
#include "tools/artgen/skin_background.h"
#include "tools/artgen/skin_buttons.h"
#include "tools/artgen/start_chime.h"
#include "tools/artgen/wav_file.h"

namespace solvane::artgen {

namespace {

constexpr int32_t kBackgroundId = IDB_BACKGROUND;
constexpr int32_t kGemMarkerId = IDB_MARKER_GEM;
constexpr int32_t kFrameMarkerId = IDB_MARKER_FRAME;
constexpr int32_t kProgramIconId = IDI_PROGRAM;
constexpr int32_t kPlayIconId = IDI_PLAY;
constexpr int32_t kFolderIconId = IDI_FOLDER;

std::string BitmapPath(int32_t id) {
    return "skin/" + std::to_string(id) + ".bmp";
}

std::string IconPath(int32_t id) {
    return "icons/" + std::to_string(id) + ".ico";
}

struct ScriptLine {
    int32_t id;
    std::string_view type;
    std::string path;
};

std::vector<uint8_t> ResourceScript(std::vector<ScriptLine> lines) {
    std::sort(lines.begin(), lines.end(),
              [](const ScriptLine& a, const ScriptLine& b) { return a.id < b.id; });
    std::string text =
        "// The main window's pictures and icons under their numeric ids, made by solvane-artgen\n"
        "// --skin; the paths are relative to res/.\n";
    for (const ScriptLine& line : lines) {
        text += std::to_string(line.id) + " " + std::string(line.type) + " \"" + line.path + "\"\n";
    }
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<SkinFile> MakeSkinFiles() {
    std::vector<SkinFile> files;
    std::vector<ScriptLine> script;
    const auto addBitmap = [&](int32_t id, const Image& picture) {
        files.push_back({BitmapPath(id), EncodeBmp(picture)});
        script.push_back({id, "BITMAP", BitmapPath(id)});
    };
    const auto addIcon = [&](int32_t id, const std::vector<RgbaImage>& pictures) {
        files.push_back({IconPath(id), EncodeIco(pictures)});
        script.push_back({id, "ICON", IconPath(id)});
    };

    const Image background = DrawSkinBackground();
    addBitmap(kBackgroundId, background);
    for (const ButtonPicture& button : ButtonPictures()) {
        addBitmap(button.id, DrawButton(background, button));
    }
    addBitmap(kGemMarkerId, DrawGemMarker());
    addBitmap(kFrameMarkerId, DrawFrameMarker());
    addIcon(kProgramIconId, ProgramIconImages());
    addIcon(kPlayIconId, {DrawPlayTriangleIcon()});
    addIcon(kFolderIconId, {DrawOpenFolderIcon()});
    files.push_back({"sounds/Tellaro.wav", EncodeWav(SynthesizeStartChime(), kChimeSampleRate)});
    files.push_back({"skin.rc", ResourceScript(std::move(script))});
    return files;
}

std::string WriteSkinFiles(const std::filesystem::path& resFolder) {
    for (const SkinFile& file : MakeSkinFiles()) {
        const std::filesystem::path path = resFolder / file.path;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        if (!out) return path.string();
    }
    return {};
}

}  // namespace solvane::artgen
