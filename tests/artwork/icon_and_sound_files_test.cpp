// The .ico and .wav files, read back by a reader written from the formats' descriptions: the
// icon directory, each image's header, colour rows and mask, and the RIFF chunks of the sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/artgen/ico_file.h"
#include "tools/artgen/program_icons.h"
#include "tools/artgen/start_chime.h"

namespace solvane::artgen {
namespace {

const std::filesystem::path kResFolder = std::filesystem::path(SOLVANE_SOURCE_DIR) / "res";

std::vector<uint8_t> ReadCommitted(const std::string& path) {
    std::ifstream in(kResFolder / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// Decodes every image of an icon file, checking each field a loader relies on.
std::vector<RgbaImage> ReadIco(const std::vector<uint8_t>& file) {
    std::vector<RgbaImage> images;
    EXPECT_GE(file.size(), 6u);
    if (file.size() < 6) return images;
    EXPECT_EQ(U16(file, 0), 0u);
    EXPECT_EQ(U16(file, 2), 1u) << "not an icon";
    const uint32_t count = U16(file, 4);
    size_t expectedOffset = 6 + 16 * count;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        const int32_t width = file.at(entry) == 0 ? 256 : file.at(entry);
        const int32_t height = file.at(entry + 1) == 0 ? 256 : file.at(entry + 1);
        EXPECT_EQ(U16(file, entry + 4), 1u) << "planes";
        EXPECT_EQ(U16(file, entry + 6), 32u) << "bits";
        const uint32_t bytes = U32(file, entry + 8);
        const uint32_t offset = U32(file, entry + 12);
        EXPECT_EQ(offset, expectedOffset) << "images packed in directory order";
        EXPECT_LE(size_t{offset} + bytes, file.size());
        expectedOffset = offset + bytes;

        EXPECT_EQ(U32(file, offset), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(static_cast<int32_t>(U32(file, offset + 4)), width);
        EXPECT_EQ(static_cast<int32_t>(U32(file, offset + 8)), 2 * height) << "colour + mask";
        EXPECT_EQ(U16(file, offset + 12), 1u);
        EXPECT_EQ(U16(file, offset + 14), 32u);
        EXPECT_EQ(U32(file, offset + 16), 0u) << "uncompressed";
        const size_t maskStride = static_cast<size_t>((width + 31) / 32 * 4);
        const size_t colourBytes = static_cast<size_t>(width * height * 4);
        EXPECT_EQ(bytes, 40 + colourBytes + maskStride * static_cast<size_t>(height));

        RgbaImage image(width, height);
        const size_t colours = offset + 40;
        const size_t mask = colours + colourBytes;
        for (int32_t row = 0; row < height; ++row) {
            const int32_t y = height - 1 - row;  // bottom row first
            for (int32_t x = 0; x < width; ++x) {
                const size_t p = colours + static_cast<size_t>((row * width + x) * 4);
                const Rgba c{file.at(p + 2), file.at(p + 1), file.at(p), file.at(p + 3)};
                image.Set(x, y, c);
                const bool masked = (file.at(mask + static_cast<size_t>(row) * maskStride +
                                             static_cast<size_t>(x / 8)) &
                                     (0x80 >> (x % 8))) != 0;
                EXPECT_EQ(masked, c.a == 0) << "mask at " << x << "," << y;
            }
        }
        images.push_back(image);
    }
    EXPECT_EQ(expectedOffset, file.size()) << "nothing after the last image";
    return images;
}

// A picture small enough to check by hand: 3 x 2, one clear pixel, so the mask row of a single
// byte is padded to four.
TEST(IcoFileTest, SmallPictureGivesTheBytesOfTheFormat) {
    RgbaImage picture(3, 2);
    picture.Set(0, 0, {10, 20, 30, 255});
    picture.Set(1, 0, {40, 50, 60, 128});
    picture.Set(2, 1, {70, 80, 90, 255});
    const std::vector<uint8_t> file = EncodeIco(std::vector<RgbaImage>{picture});
    ASSERT_EQ(file.size(), 6u + 16 + 40 + 3 * 2 * 4 + 2 * 4);
    EXPECT_EQ(file[6], 3);
    EXPECT_EQ(file[7], 2);
    // The bottom row comes first: (0,1) and (1,1) are clear, (2,1) is blue-green-red 90, 80, 70.
    const size_t colours = 22 + 40;
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + colours + 8, file.begin() + colours + 12),
              (std::vector<uint8_t>{90, 80, 70, 255}));
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + colours + 12, file.begin() + colours + 20),
              (std::vector<uint8_t>{30, 20, 10, 255, 60, 50, 40, 128}));
    const size_t mask = colours + 24;
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + mask, file.end()),
              (std::vector<uint8_t>{0xC0, 0, 0, 0, 0x20, 0, 0, 0}));
    const std::vector<RgbaImage> back = ReadIco(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0] == picture);
}

TEST(IcoFileTest, ProgramIconHoldsItsThreeSizesAsDrawn) {
    const std::vector<RgbaImage> images = ReadIco(ReadCommitted("icons/128.ico"));
    const std::vector<RgbaImage> drawn = ProgramIconImages();
    const int32_t sides[] = {16, 32, 48};
    ASSERT_EQ(images.size(), 3u);
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].Width(), sides[i]);
        EXPECT_EQ(images[i].Height(), images[i].Width());
        EXPECT_TRUE(images[i] == drawn[i]) << "size " << images[i].Width();
    }
}

TEST(IcoFileTest, ButtonIconsAreSixteenPixelPicturesWithClearCorners) {
    for (const char* path : {"icons/133.ico", "icons/134.ico"}) {
        SCOPED_TRACE(path);
        const std::vector<RgbaImage> images = ReadIco(ReadCommitted(path));
        ASSERT_EQ(images.size(), 1u);
        const RgbaImage& image = images[0];
        ASSERT_EQ(image.Width(), 16);
        ASSERT_EQ(image.Height(), 16);
        EXPECT_EQ(image.At(0, 0).a, 0);
        EXPECT_EQ(image.At(15, 15).a, 0);
        int32_t solid = 0;
        for (int32_t y = 0; y < 16; ++y) {
            for (int32_t x = 0; x < 16; ++x) solid += image.At(x, y).a == 255 ? 1 : 0;
        }
        EXPECT_GT(solid, 40);
    }
}

TEST(WavFileTest, StartChimeIsShortMonoSixteenBitPcmThatStartsAndEndsQuietly) {
    const std::vector<uint8_t> file = ReadCommitted("sounds/Tellaro.wav");
    ASSERT_GE(file.size(), 44u);
    EXPECT_EQ(Tag(file, 0), "RIFF");
    EXPECT_EQ(U32(file, 4), file.size() - 8);
    EXPECT_EQ(Tag(file, 8), "WAVE");
    EXPECT_EQ(Tag(file, 12), "fmt ");
    EXPECT_EQ(U32(file, 16), 16u);
    EXPECT_EQ(U16(file, 20), 1u) << "PCM";
    EXPECT_EQ(U16(file, 22), 1u) << "mono";
    EXPECT_EQ(U32(file, 24), 22050u);
    EXPECT_EQ(U32(file, 28), 44100u) << "bytes per second";
    EXPECT_EQ(U16(file, 32), 2u) << "block align";
    EXPECT_EQ(U16(file, 34), 16u);
    EXPECT_EQ(Tag(file, 36), "data");
    const uint32_t dataBytes = U32(file, 40);
    ASSERT_EQ(size_t{dataBytes} + 44, file.size());

    const size_t count = dataBytes / 2;
    EXPECT_LT(count, 22050u) << "under a second";
    EXPECT_GT(count, 22050u / 4);
    std::vector<int32_t> samples;
    for (size_t i = 0; i < count; ++i) {
        samples.push_back(static_cast<int16_t>(U16(file, 44 + 2 * i)));
    }
    int32_t peak = 0;
    for (const int32_t s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_LT(peak, 32000) << "never clipped";
    // No click at either end.
    EXPECT_LT(std::abs(samples.front()), 200);
    EXPECT_EQ(samples.back(), 0);
    int32_t firstMillisecondPeak = 0;
    for (size_t i = 0; i < 22; ++i) {
        firstMillisecondPeak = std::max(firstMillisecondPeak, std::abs(samples[i]));
    }
    EXPECT_LT(firstMillisecondPeak, peak / 4);
}

}  // namespace
}  // namespace solvane::artgen
