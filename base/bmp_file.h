#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/image.h"

namespace solvane {

// A decoded picture, or the reason there is none. On failure the image is empty.
struct BmpReadResult {
    Image image;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// The outcome of writing a BMP file: an empty error means the file was written.
struct BmpWriteResult {
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Decodes a BMP held in memory: 24 or 32 bits per pixel, bottom-up or top-down rows. Refuses
// palette pictures, compression, truncated data, sizes beyond Image::SizeAllowed and pictures of
// more than 64 MiB of pixels, checking every declared size against the data before allocating
// anything; running out of memory is an error too.
BmpReadResult DecodeBmp(std::span<const uint8_t> bytes);

// Reads and decodes a BMP file; a missing, unreadable or oversized file is an error, found before
// the file is read.
BmpReadResult ReadBmpFile(const std::filesystem::path& path);

// The bytes of a 24-bit bottom-up BMP file of the image; nothing for an empty image.
std::vector<uint8_t> EncodeBmp(const Image& image);

// Writes the image as a 24-bit BMP file, creating or replacing it.
BmpWriteResult WriteBmpFile(const Image& image, const std::filesystem::path& path);

}  // namespace solvane
