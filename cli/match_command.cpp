#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "base/bmp_file.h"
#include "cli/commands.h"
#include "vision/capture.h"
#include "vision/template_search.h"
#include "vision/vision_state.h"

namespace solvane::cli {

namespace {

// The whole token as one decimal integer, or nothing.
std::optional<int32_t> ParseInt(std::string_view token) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size() || token.empty()) {
        return std::nullopt;
    }
    return value;
}

// The whole token as one finite decimal number, or nothing.
std::optional<double> ParsePercent(std::string_view token) {
    const std::string text(token);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "L,T,R,B" as four integers.
std::optional<Rect> ParseRect(std::string_view token) {
    int32_t parts[4];
    for (int i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? token.find(',') : token.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const auto value = ParseInt(token.substr(0, comma));
        if (!value) return std::nullopt;
        parts[i] = *value;
        token.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    return Rect{parts[0], parts[1], parts[2], parts[3]};
}

struct MatchOptions {
    std::string_view image;
    std::string_view templ;
    int32_t tolerance = 0;
    std::optional<double> percent;
    std::optional<Rect> rect;
};

// Fills options from the arguments; an error text when they are malformed.
std::string ParseOptions(const Args& args, MatchOptions& options) {
    std::vector<std::string_view> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool isOption = arg == "--tolerance" || arg == "--percent" || arg == "--rect";
        if (!isOption) {
            if (arg.starts_with("--")) return "unknown option '" + std::string(arg) + "'";
            files.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
        const std::string_view value = args[++i];
        if (arg == "--tolerance") {
            const auto n = ParseInt(value);
            if (!n) return "bad tolerance '" + std::string(value) + "'";
            options.tolerance = *n;
        } else if (arg == "--percent") {
            options.percent = ParsePercent(value);
            if (!options.percent) return "bad percent '" + std::string(value) + "'";
        } else {
            options.rect = ParseRect(value);
            if (!options.rect) return "bad rectangle '" + std::string(value) + "' (want L,T,R,B)";
        }
    }
    if (files.size() != 2) return "expected IMAGE and TEMPLATE";
    options.image = files[0];
    options.templ = files[1];
    return {};
}

int RunMatch(const Args& args) {
    MatchOptions options;
    if (const std::string error = ParseOptions(args, options); !error.empty()) return Fail(error);
    BmpReadResult image = ReadBmpFile(std::string(options.image));
    if (!image.Ok()) return Fail(image.error);
    const BmpReadResult templ = ReadBmpFile(std::string(options.templ));
    if (!templ.Ok()) return Fail(templ.error);

    Point offset{0, 0};
    if (options.rect) {
        const Rect r = *options.rect;
        Image area;
        if (!CropBitmap(image.image, r.left, r.top, r.right, r.bottom, area)) {
            return Fail("rectangle is empty or too large");
        }
        image.image = std::move(area);
        offset = {r.left, r.top};
    }

    MatchTolerance = options.tolerance;
    Point centre;
    const bool found = options.percent
                           ? FindBitmapTolerant(image.image, templ.image, centre, *options.percent)
                           : FindBitmapExact(image.image, templ.image, centre);
    MatchTolerance = 0;
    if (found) {
        std::printf("%d %d\n", static_cast<int>(centre.x + offset.x),
                    static_cast<int>(centre.y + offset.y));
    } else {
        std::printf("none\n");
    }
    return 0;
}

const CommandRegistration kRegistration{
    {"match", &RunMatch,
     "match IMAGE TEMPLATE [--tolerance N] [--percent P] [--rect L,T,R,B]   (BMP files; prints "
     "the centre 'x y' or 'none')"}};

}  // namespace

}  // namespace solvane::cli
