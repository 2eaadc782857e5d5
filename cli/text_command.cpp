// solvane-cli text: reads the card print of a BMP picture as the table reader does.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "base/bmp_file.h"
#include "cli/commands.h"
#include "vision/glyph_table.h"
#include "vision/text_recog.h"
#include "vision/vision_state.h"

namespace solvane::cli {

namespace {

// Any handle but the desktop's: ReadText then cuts its rectangle from SnapshotBitmap.
constexpr platform::WindowHandle kPictureWindow{1};

struct TextRequest {
    std::string_view imagePath;
    int32_t glyphSet = 0;
    std::optional<ColorRef> ink;
    std::optional<ColorRef> paper;
    int32_t tolerance = 25;
    int32_t gap = 1;
    std::optional<Rect> rect;
    bool trim = true;
};

std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// RRGGBB, six hexadecimal digits, as a COLORREF.
std::optional<ColorRef> ParseColour(std::string_view text) {
    uint32_t rgb = 0;
    if (text.size() != 6) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return MakeColorRef(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                        static_cast<uint8_t>(rgb));
}

std::optional<Rect> ParseRect(std::string_view text) {
    int32_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto value = ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

std::optional<int32_t> ParseSet(std::string_view name) {
    if (name == "rank") return GLYPHSET_RANK;
    if (name == "suit") return GLYPHSET_SUIT;
    if (name == "number") return GLYPHSET_NUMBER;
    return std::nullopt;
}

// Fills the request from the arguments; an empty answer means success, else the complaint.
std::string ParseRequest(const Args& args, TextRequest& request) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--no-trim") {
            request.trim = false;
            continue;
        }
        if (!arg.starts_with("--")) {
            if (!request.imagePath.empty())
                return "more than one image: '" + std::string(arg) + "'";
            request.imagePath = arg;
            continue;
        }
        if (i + 1 == args.size()) return std::string(arg) + " needs a value";
        const std::string_view value = args[++i];
        const std::string bad = "bad value '" + std::string(value) + "' for " + std::string(arg);
        if (arg == "--set") {
            const auto set = ParseSet(value);
            if (!set) return bad + " (rank, suit or number)";
            request.glyphSet = *set;
        } else if (arg == "--ink" || arg == "--paper") {
            const auto colour = ParseColour(value);
            if (!colour) return bad + " (RRGGBB)";
            (arg == "--ink" ? request.ink : request.paper) = colour;
        } else if (arg == "--tolerance" || arg == "--gap") {
            const auto number = ParseInt(value);
            if (!number) return bad + " (an integer)";
            (arg == "--tolerance" ? request.tolerance : request.gap) = *number;
        } else if (arg == "--rect") {
            request.rect = ParseRect(value);
            if (!request.rect) return bad + " (L,T,R,B)";
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    if (request.imagePath.empty()) return "no image given";
    if (request.glyphSet == 0) return "--set is required";
    if (!request.ink || !request.paper) return "--ink and --paper are required";
    return {};
}

int RunText(const Args& args) {
    TextRequest request;
    const std::string complaint = ParseRequest(args, request);
    if (!complaint.empty()) return Fail(complaint);

    BmpReadResult picture = ReadBmpFile(std::filesystem::path(std::string(request.imagePath)));
    if (!picture.Ok()) return Fail(std::string(request.imagePath) + ": " + picture.error);
    const Rect rect =
        request.rect.value_or(Rect{0, 0, picture.image.Width() - 1, picture.image.Height() - 1});
    SnapshotBitmap = std::move(picture.image);

    TextRecog recog;
    recog.Init(kPictureWindow, 0, 0, request.glyphSet);
    const std::string text =
        recog.ReadText(rect.left, rect.top, rect.right, rect.bottom, *request.ink, *request.paper,
                       false, request.tolerance, request.gap, request.trim);
    SnapshotBitmap = Image();
    std::printf("%s\n", text.c_str());
    return 0;
}

const CommandRegistration kRegistration{
    {"text", &RunText,
     "text IMAGE --set rank|suit|number --ink RRGGBB --paper RRGGBB [--tolerance N] [--gap N] "
     "[--rect L,T,R,B] [--no-trim]"}};

}  // namespace

}  // namespace solvane::cli
