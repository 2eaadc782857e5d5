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
    ReadingOptions reading;
};

std::string ParseRequest(const Args& args, CheckRequest& request) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (TakeReadingOption(args, i, request.reading, error)) {
            if (!error.empty()) return error;
            continue;
        }
        const std::string_view arg = args[i];
        if (arg == "--seed") {
            if (i + 1 >= args.size()) return "--seed needs a value";
            const std::string_view value = args[++i];
            const auto [end, failure] =
                std::from_chars(value.data(), value.data() + value.size(), request.seed);
            if (failure != std::errc{} || end != value.data() + value.size()) {
                return "--seed needs a whole number";
            }
            request.seedGiven = true;
        } else if (arg.starts_with("--")) {
            return "unknown option '" + std::string(arg) + "'";
        } else if (!request.image.empty()) {
            return "only one IMAGE";
        } else {
            request.image = std::string(arg);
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
    const ReadingOptions& given = request.reading;
    ReadingResources resources(given.resources, given.glyphs, given.scale);
    if (!resources.Error().empty()) return Fail(resources.Error());
    PictureReadOptions options;
    options.scale = given.scale;
    if (!given.ini.empty()) options.settings = LoadSettingsFrom(given.ini);
    if (const std::string problems = TemplateProblems(resources.Resources()); !problems.empty()) {
        return Fail("templates missing or unreadable: " + problems);
    }
    PictureReader reader(std::move(picture.image), options, &resources.Resources());
    const PictureReading reading = reader.Read();
    const practice::Scene scene =
        practice::ScaledScene(practice::RandomScene(request.seed), given.scale);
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
