#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace solvane::artgen {

// One generated file: its path below res/ and its bytes.
struct SkinFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// Every file of the main window's artwork, made afresh: the background, button and marker
// bitmaps (skin/<id>.bmp), the icons (icons/<id>.ico), the start-up sound
// (sounds/Tellaro.wav) and the resource script skin.rc that lists the pictures under their ids.
std::vector<SkinFile> MakeSkinFiles();

// Writes them below the folder, making the subfolders; an empty answer means all were written,
// otherwise it names the file that failed.
std::string WriteSkinFiles(const std::filesystem::path& resFolder);

}  // namespace solvane::artgen
