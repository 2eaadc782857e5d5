// solvane-cli check-read: a picture of a practice scene read and judged against the scene's
// truth, for accuracy runs over pictures a browser drew.

#include <charconv>
#include <cstdio>
#include <string>

#include "base/bmp_file.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/reading_report.h"
#include "cli/reading_verdict.h"
#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/random_scene.h"

namespace solvane::cli {
namespace {

struct CheckRequest {
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string image;
    std::string ini;
    std::string resources;
    std::string glyphs;
    DisplayScale scale;
};

std::string ParseRequest(const Args& args, CheckRequest& request) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool takesValue = arg == "--seed" || arg == "--ini" || arg == "--res" ||
                                arg == "--glyphs" || arg == "--scale";
        if (!takesValue) {
            if (arg.starts_with("--")) return "unknown option '" + std::string(arg) + "'";
            if (!request.image.empty()) return "only one IMAGE";
            request.image = std::string(arg);
            continue;
        }
        if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
        const std::string_view value = args[++i];
        if (arg == "--seed") {
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), request.seed);
            if (error != std::errc{} || end != value.data() + value.size()) {
                return "--seed needs a whole number";
            }
            request.seedGiven = true;
        } else if (arg == "--scale") {
            const auto scale = DisplayScale::Parse(std::string(value));
            if (!scale) return "--scale takes 1 to 2.5 (1.5, or 150%)";
            request.scale = *scale;
        } else if (arg == "--ini") {
            request.ini = std::string(value);
        } else if (arg == "--res") {
            request.resources = std::string(value);
        } else {
            request.glyphs = std::string(value);
        }
    }
    if (request.image.empty() || !request.seedGiven) return "check-read needs IMAGE and --seed N";
    return {};
}

int RunCheckRead(const Args& args) {
    CheckRequest request;
    if (const std::string error = ParseRequest(args, request); !error.empty()) return Fail(error);
    BmpReadResult picture = ReadBmpFile(request.image);
    if (!picture.Ok()) return Fail(request.image + ": " + picture.error);
    ReadingResources resources(request.resources, request.glyphs);
    if (!resources.Error().empty()) return Fail(resources.Error());
    PictureReadOptions options;
    options.scale = request.scale;
    if (!request.ini.empty()) options.settings = LoadSettingsFrom(request.ini);
    if (const std::string problems = TemplateProblems(resources.Resources()); !problems.empty()) {
        return Fail("templates missing or unreadable: " + problems);
    }
    PictureReader reader(std::move(picture.image), options, &resources.Resources());
    const PictureReading reading = reader.Read();
    const practice::Scene scene =
        practice::ScaledScene(practice::RandomScene(request.seed), request.scale);
    const ReadingVerdict verdict = JudgeReading(scene, reading, options.settings);
    const std::string report = ReadingReport(reading) + "verdict: " + verdict.text + "\n";
    std::fwrite(report.data(), 1, report.size(), stdout);
    return 0;
}

const CommandRegistration kRegistration{
    {"check-read", &RunCheckRead,
     "check-read IMAGE --seed N [--scale S] [--ini FILE] [--res DIR] [--glyphs FILE]   (reads a "
     "picture of the scene of render --seed N [--scale S] and judges it: prints read's report and "
     "a verdict line, "
     "\"equal\" or each fault: anchor-not-found, game-on-no-game, wrong-kind, element-missed, "
     "element-extra, glyph-unread, glyph-misread)"}};

}  // namespace
}  // namespace solvane::cli
