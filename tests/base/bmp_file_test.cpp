#include "base/bmp_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/base/image_fixture.h"

namespace solvane {
namespace {

using testing_support::Gradient;

void PutU32At(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}
void PutU16At(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A hand-built file, written here independently of EncodeBmp: 54-byte headers, then rows.
std::vector<uint8_t> HandBuiltBmp(const Image& image, int bits, bool topDown) {
    const int bytesPerPixel = bits / 8;
    const size_t rowBytes = (static_cast<size_t>(image.Width()) * bits + 31) / 32 * 4;
    std::vector<uint8_t> b(54 + rowBytes * image.Height(), 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32At(b, 2, static_cast<uint32_t>(b.size()));
    PutU32At(b, 10, 54);
    PutU32At(b, 14, 40);
    PutU32At(b, 18, static_cast<uint32_t>(image.Width()));
    PutU32At(b, 22, static_cast<uint32_t>(topDown ? -image.Height() : image.Height()));
    PutU16At(b, 26, 1);
    PutU16At(b, 28, static_cast<uint16_t>(bits));
    for (int32_t y = 0; y < image.Height(); ++y) {
        const int32_t fileRow = topDown ? y : image.Height() - 1 - y;
        for (int32_t x = 0; x < image.Width(); ++x) {
            uint8_t* p = &b[54 + fileRow * rowBytes + x * bytesPerPixel];
            const Bgr c = image.At(x, y);
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
            if (bytesPerPixel == 4) p[3] = 0xEE;  // alpha or padding: ignored
        }
    }
    return b;
}

struct LayoutCase {
    int bits;
    bool topDown;
    int32_t width;
};

TEST(BmpDecode, ReadsEveryLayoutTopRowFirst) {
    const LayoutCase cases[] = {{24, false, 5}, {24, true, 5}, {24, false, 4},
                                {32, false, 3}, {32, true, 3}, {24, false, 1}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits, width " + std::to_string(c.width) +
                     (c.topDown ? " top-down" : " bottom-up"));
        const Image original = Gradient(c.width, 3);
        const BmpReadResult read = DecodeBmp(HandBuiltBmp(original, c.bits, c.topDown));
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(read.image, original);
        EXPECT_EQ(read.image.Stride() % 4, 0);
    }
}

TEST(BmpDecode, AcceptsThirtyTwoBitsWithStandardMasks) {
    const Image original = Gradient(2, 2);
    std::vector<uint8_t> bytes = HandBuiltBmp(original, 32, false);
    // Insert the three channel masks after the header, as BI_BITFIELDS files carry them.
    const uint8_t masks[12] = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
    bytes.insert(bytes.begin() + 54, masks, masks + 12);
    PutU32At(bytes, 10, 66);
    PutU32At(bytes, 30, 3);
    const BmpReadResult read = DecodeBmp(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.image, original);

    bytes[54] = 0xFF;  // blue mask now also claims bit 0: an unusual layout is refused
    EXPECT_FALSE(DecodeBmp(bytes).Ok());
}

TEST(BmpDecode, RefusesMalformedFiles) {
    const std::vector<uint8_t> good = HandBuiltBmp(Gradient(4, 4), 24, false);
    struct Damage {
        const char* name;
        size_t at;
        uint32_t value;
        int width;  // bytes written: 2 or 4
    };
    const Damage cases[] = {
        {"no signature", 0, 'X', 2},
        {"palette depth", 28, 8, 2},
        {"16 bits", 28, 16, 2},
        {"two planes", 26, 2, 2},
        {"run-length compression", 30, 1, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFFu, 4},
        {"zero height", 22, 0, 4},
        {"most negative height", 22, 0x80000000u, 4},
        {"absurd width", 18, 0x7FFFFFFF, 4},
        {"absurd height", 22, 1u << 20, 4},
        {"height beyond the data", 22, 5, 4},
        {"pixels past the end", 10, 60, 4},
        {"pixels before the header ends", 10, 20, 4},
        {"header larger than the file", 14, 4000, 4},
        {"core header", 14, 12, 4},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        std::vector<uint8_t> bytes = good;
        if (d.width == 2)
            PutU16At(bytes, d.at, static_cast<uint16_t>(d.value));
        else
            PutU32At(bytes, d.at, d.value);
        const BmpReadResult read = DecodeBmp(bytes);
        EXPECT_FALSE(read.Ok());
        EXPECT_FALSE(read.error.empty());
        EXPECT_TRUE(read.image.Empty());
    }
}

TEST(BmpDecode, RefusesEveryTruncation) {
    const std::vector<uint8_t> good = HandBuiltBmp(Gradient(3, 2), 24, false);
    // Dropping only the last row's padding is tolerated; anything shorter is not.
    const size_t lastPad = 3;
    for (size_t length = 0; length + lastPad < good.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(DecodeBmp({good.data(), length}).Ok());
    }
    EXPECT_TRUE(DecodeBmp({good.data(), good.size() - lastPad}).Ok());
}

// The reader holds at most 64 MiB of pixels, which a 32-bit process can always find room for:
// a larger declared picture is refused before anything is allocated or read.
TEST(BmpDecode, RefusesPicturesBeyondWhatTheReaderHolds) {
    const struct {
        int32_t width;
        int32_t height;
        const char* error;
    } cases[] = {
        {4096, 4096, "truncated"},     // 48 MiB of pixels: allowed, but the data is missing
        {4096, 5461, "truncated"},     // just under 64 MiB
        {4096, 5462, "out of range"},  // just over
        {4800, 4800, "out of range"}, {16384, 16384, "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<uint8_t> header = HandBuiltBmp(Gradient(1, 1), 24, false);
        PutU32At(header, 18, static_cast<uint32_t>(c.width));
        PutU32At(header, 22, static_cast<uint32_t>(c.height));
        const BmpReadResult read = DecodeBmp(header);
        EXPECT_FALSE(read.Ok());
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
}

TEST(BmpFile, RefusesAFileLargerThanThePicturesItCouldHold) {
    const std::filesystem::path path = ::testing::TempDir() + "oversized.bmp";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "BM";
    }
    // Extending a file writes no data: the test itself needs neither the disk nor the memory.
    std::filesystem::resize_file(path, 100'000'000);
    const BmpReadResult read = ReadBmpFile(path);
    std::filesystem::remove(path);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find("too large"), std::string::npos) << read.error;
}

TEST(BmpFile, RoundTripsThroughAFile) {
    const std::string path = ::testing::TempDir() + "bmp_round_trip.bmp";
    for (const int32_t width : {1, 2, 3, 4, 5, 17}) {
        SCOPED_TRACE(width);
        const Image original = Gradient(width, 7);
        ASSERT_TRUE(WriteBmpFile(original, path).Ok());
        const BmpReadResult read = ReadBmpFile(path);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_EQ(read.image, original);
    }
}

TEST(BmpFile, WritesTheStandardLayout) {
    // 2 x 1: rows padded to 8 bytes, 54-byte header, bottom-up.
    Image image(2, 1);
    image.Set(0, 0, {1, 2, 3});
    image.Set(1, 0, {4, 5, 6});
    const std::vector<uint8_t> bytes = EncodeBmp(image);
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[2], 62);
    EXPECT_EQ(bytes[10], 54);
    EXPECT_EQ(bytes[14], 40);
    EXPECT_EQ(bytes[28], 24);
    const std::vector<uint8_t> pixels(bytes.begin() + 54, bytes.end());
    EXPECT_EQ(pixels, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 0, 0}));
}

TEST(BmpFile, ReportsFailuresAsErrors) {
    EXPECT_FALSE(ReadBmpFile(::testing::TempDir() + "no_such_picture.bmp").Ok());
    EXPECT_FALSE(WriteBmpFile(Image{}, ::testing::TempDir() + "empty.bmp").Ok());
    EXPECT_FALSE(WriteBmpFile(Gradient(2, 2), ::testing::TempDir() + "missing_dir/x.bmp").Ok());
    const std::string garbage = ::testing::TempDir() + "garbage.bmp";
    std::ofstream(garbage, std::ios::binary) << "BM not really a picture";
    const BmpReadResult read = ReadBmpFile(garbage);
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find("garbage.bmp"), std::string::npos);
}

}  // namespace
}  // namespace solvane
