// solvane-cli calibrate: teaches the reader the game's look from screenshots of the user's own
// screen, cutting template pictures into a folder and card glyphs into a glyph file.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/bmp_file.h"
#include "calibration/glyph_calibration.h"
#include "calibration/set_read_back.h"
#include "calibration/template_calibration.h"
#include "calibration/template_set.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "platform/fake/directory_resources.h"
#include "table/calibration_files.h"
#include "table/scaled_template_resources.h"
#include "tools/picture-reader/picture_reader.h"
#include "vision/glyph_table.h"
#include "vision/vision_state.h"

#ifdef _WIN32
#include "cli/win32/live_read.h"
#endif

namespace solvane::cli {
namespace {

struct CalibrateRequest {
    std::string what;  // "templates" or "glyphs"
    std::string shot;
    bool screen = false;
    std::string out;
    std::optional<Point> anchor;
    // What the given anchor is the centre of: the table's anchor piece or the panel's yellow bar.
    AnchorKind anchorKind = AnchorKind::TableAnchor;
    bool anchorKindGiven = false;
    std::string shows;
    std::string cards;
    std::string res;
    // The display scale the shot was taken at; none for a live shot takes the system's.
    std::optional<DisplayScale> scale;
};

bool ParseInt(std::string_view text, int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Fills the request from the arguments; an error text when they are malformed.
std::string ParseRequest(const Args& args, CalibrateRequest& request) {
    if (args.empty() || (args[0] != "templates" && args[0] != "glyphs")) {
        return "calibrate templates ... or calibrate glyphs ...";
    }
    request.what = std::string(args[0]);
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--screen") {
            request.screen = true;
        } else if (arg == "--anchor") {
            Point p;
            if (i + 2 >= args.size() || !ParseInt(args[i + 1], p.x) ||
                !ParseInt(args[i + 2], p.y)) {
                return "--anchor needs X Y, window coordinates as read prints them";
            }
            request.anchor = p;
            i += 2;
        } else if (arg == "--anchor-kind") {
            if (i + 1 >= args.size() || (args[i + 1] != "table" && args[i + 1] != "panel")) {
                return "--anchor-kind takes table or panel";
            }
            request.anchorKind =
                args[++i] == "panel" ? AnchorKind::PanelAnchor : AnchorKind::TableAnchor;
            request.anchorKindGiven = true;
        } else if (arg == "--out" || arg == "--shows" || arg == "--cards" || arg == "--res" ||
                   arg == "--scale") {
            if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
            const std::string value(args[++i]);
            if (arg == "--scale") {
                DisplayScale scale;
                if (std::string error = ParseScaleOption(value, scale); !error.empty()) {
                    return error;
                }
                request.scale = scale;
            }
            if (arg == "--out") request.out = value;
            if (arg == "--shows") request.shows = value;
            if (arg == "--cards") request.cards = value;
            if (arg == "--res") request.res = value;
        } else if (arg.starts_with("--")) {
            return "unknown option '" + std::string(arg) + "'";
        } else if (request.shot.empty()) {
            request.shot = std::string(arg);
        } else {
            return "only one SHOT";
        }
    }
    if (request.out.empty()) return "calibrate needs --out";
    if (request.screen == !request.shot.empty()) return "either SHOT.bmp or --screen";
    if (request.what == "glyphs" && request.cards.empty()) return "calibrate glyphs needs --cards";
    if (request.what == "templates" && !request.cards.empty()) return "--cards goes with glyphs";
    if (request.what == "glyphs" && !request.shows.empty()) return "--shows goes with templates";
    if (request.anchorKindGiven && !request.anchor) return "--anchor-kind goes with --anchor";
    return {};
}

// The picture to calibrate from and, when the live search found it, its anchor.
struct Shot {
    Image picture;
    std::optional<Point> anchor;
    AnchorKind kind = AnchorKind::TableAnchor;
    // The display scale the game is drawn at on the shot; the places are cut at it.
    DisplayScale scale;
};

// The built-in template pictures, all scales, when the program's folder of them is found.
std::unique_ptr<platform::DirectoryResources> BuiltInTemplates() {
    const std::filesystem::path found = FindTemplateFolder();
    if (found.empty()) return nullptr;
    return std::make_unique<platform::DirectoryResources>(found);
}

// Templates to find the anchor with at the shot's scale: the given folder over the built-in
// ones.
struct SearchTemplates {
    SearchTemplates(const std::filesystem::path& folder, const DisplayScale& scale)
        : builtIn(BuiltInTemplates()), set(folder, builtIn.get(), scale) {}
    platform::Resources* Resources() { return set.Resources(); }
    std::unique_ptr<platform::DirectoryResources> builtIn;
    TemplateSet set;
};

PictureReadOptions OptionsAt(const DisplayScale& scale) {
    PictureReadOptions options;
    options.scale = scale;
    return options;
}

bool TakeShot(const CalibrateRequest& request, const std::filesystem::path& searchFolder,
              Shot& shot, std::string& error) {
    if (request.screen) {
#ifdef _WIN32
        LiveGamePicture live;
        if (!CaptureLiveGame(searchFolder.string(), live, error)) return false;
        shot.picture = std::move(live.picture);
        if (live.areaFound) shot.anchor = live.anchor;
        shot.kind = live.kind;
        shot.scale = request.scale.value_or(live.scale);
        return true;
#else
        (void)searchFolder;
        error = "--screen takes the live Windows desktop: use the Windows build (solvane-cli.exe)";
        return false;
#endif
    }
    BmpReadResult read = ReadBmpFile(request.shot);
    if (!read.Ok()) {
        error = request.shot + ": " + read.error;
        return false;
    }
    shot.picture = std::move(read.image);
    shot.scale = request.scale.value_or(DisplayScale());
    return true;
}

// The anchor: given, found by the live search, or searched on the picture as read would.
bool FindAnchor(const CalibrateRequest& request, PictureReader& reader,
                platform::Resources* resources, Shot& shot, std::string& error) {
    if (request.anchor) {
        // The places cut are offsets from the anchor: one off the shot has nothing to cut, and
        // one far off it would carry them past the coordinates' range.
        const Point given = *request.anchor;
        if (!shot.picture.Contains(given.x, given.y)) {
            error = "--anchor " + std::to_string(given.x) + " " + std::to_string(given.y) +
                    " lies outside the shot of " + std::to_string(shot.picture.Width()) + " x " +
                    std::to_string(shot.picture.Height());
            return false;
        }
        shot.anchor = given;
        shot.kind = request.anchorKind;
        return true;
    }
    if (!shot.anchor) {
        const PictureReading reading = reader.Read();
        if (reading.areaFound) {
            shot.anchor = reading.anchor;
            shot.kind = reading.kind;
        }
    }
    // The reader takes the yellow bar first; on a table the table's own anchor shows more.
    if (shot.anchor && shot.kind == AnchorKind::PanelAnchor && resources != nullptr) {
        if (const auto table =
                TableAnchorFromYellowBar(shot.picture, *shot.anchor, *resources, shot.scale)) {
            shot.anchor = table;
            shot.kind = AnchorKind::TableAnchor;
        }
    }
    if (!shot.anchor) {
        error =
            "no anchor found on the shot: give --anchor X Y (the centre of the table's anchor "
            "piece, window coordinates; of the yellow bar with --anchor-kind panel)";
        return false;
    }
    return true;
}

void PrintIds(const char* label, const std::vector<int32_t>& ids) {
    std::printf("%s:", label);
    if (ids.empty()) std::printf(" none");
    for (const int32_t id : ids) std::printf(" %d", static_cast<int>(id));
    std::printf("\n");
}

void PrintAnchor(const Shot& shot, bool given) {
    std::printf("anchor: %d %d (%s, %s)\n", static_cast<int>(shot.anchor->x),
                static_cast<int>(shot.anchor->y), given ? "given" : "found",
                shot.kind == AnchorKind::PanelAnchor ? "panel" : "table");
}

int RunTemplates(const CalibrateRequest& request) {
    TableState shown;
    std::string error;
    if (!ParseShownElements(request.shows, shown, error)) return Fail(error);
    const std::filesystem::path folder(request.out);
    std::error_code fileError;
    std::filesystem::create_directories(folder, fileError);
    if (!std::filesystem::is_directory(folder, fileError)) {
        return Fail(request.out + ": cannot make the template folder");
    }
    Shot shot;
    if (!TakeShot(request, folder, shot, error)) return Fail(error);
    // One folder holds the pictures of one scale: a reading resamples them all alike.
    const std::optional<DisplayScale> folderScale = TemplateFolderScale(folder);
    if (!folderScale) return Fail(request.out + ": its " + kTemplateScaleFile + " names no scale");
    FolderOverResources existing(folder, nullptr);
    if (existing.FolderTemplateCount() > 0 && !(*folderScale == shot.scale)) {
        return Fail(request.out + " holds pictures cut at " + folderScale->Name() +
                    "; calibrate a shot at that scale into it, or this one into a new folder");
    }
    SearchTemplates templates(folder, shot.scale);
    PictureReader reader(shot.picture, OptionsAt(shot.scale), templates.Resources());
    if (!FindAnchor(request, reader, templates.Resources(), shot, error)) return Fail(error);
    PrintAnchor(shot, request.anchor.has_value());
    const TemplateCalibration result =
        CalibrateTemplates(shot.picture, *shot.anchor, shot.kind, shown, folder, shot.scale);
    if (!WriteTemplateFolderScale(folder, shot.scale)) {
        return Fail(request.out + ": cannot write " + kTemplateScaleFile);
    }
    const AnchorAt anchor{*shot.anchor, shot.kind};
    SearchTemplates set(folder, shot.scale);
    const SetReadBack readBack =
        ReadBackWithSet(shot.picture, anchor, shown, set.Resources(), shot.scale);
    if (!shot.scale.IsUnit()) std::printf("scale: %s\n", shot.scale.Name().c_str());
    PrintIds("cut", result.cut);
    PrintIds("kept", result.known);
    if (!result.furtherLooks.empty()) {
        std::printf("further looks:");
        for (const std::string& look : result.furtherLooks) std::printf(" %s", look.c_str());
        std::printf("\n");
    }
    for (const std::string& problem : result.problems)
        std::printf("problem: %s\n", problem.c_str());
    for (const std::string& line : readBack.Lines(anchor)) {
        std::printf("read back: %s\n", line.c_str());
    }
    const std::vector<std::string> missing = MissingTemplates(folder);
    std::printf("missing:%s\n", missing.empty() ? " none" : "");
    for (const std::string& line : missing) std::printf("  %s\n", line.c_str());
    return 0;
}

int RunGlyphs(const CalibrateRequest& request) {
    CardLabels cards;
    std::string error;
    if (!ParseCardLabels(request.cards, cards, error)) return Fail(error);
    Shot shot;
    if (!TakeShot(request, request.res, shot, error)) return Fail(error);
    SearchTemplates templates(request.res, shot.scale);
    PictureReader reader(shot.picture, OptionsAt(shot.scale), templates.Resources());
    if (!FindAnchor(request, reader, templates.Resources(), shot, error)) return Fail(error);
    PrintAnchor(shot, request.anchor.has_value());
    std::vector<std::string> problems;
    const std::vector<LabelledGlyph> glyphs =
        CutShotGlyphs(shot.picture, *shot.anchor, shot.scale, cards, problems);
    const GlyphFileUpdate update = AddGlyphsToFile(request.out, glyphs, shot.scale, problems);
    if (!update.error.empty()) return Fail(update.error);
    std::printf("glyphs: %d added, %d already there\n", static_cast<int>(update.added),
                static_cast<int>(update.known));
    for (const std::string& problem : problems) std::printf("problem: %s\n", problem.c_str());
    for (const std::string& line :
         ReadBackCards(shot.picture, {*shot.anchor, shot.kind}, cards, request.out, shot.scale)) {
        std::printf("read back: %s\n", line.c_str());
    }
    return 0;
}

int RunCalibrate(const Args& args) {
    CalibrateRequest request;
    if (const std::string error = ParseRequest(args, request); !error.empty()) return Fail(error);
    return request.what == "templates" ? RunTemplates(request) : RunGlyphs(request);
}

const CommandRegistration kRegistration{
    {"calibrate", &RunCalibrate,
     "calibrate templates SHOT.bmp|--screen --out DIR [--anchor X Y [--anchor-kind table|panel]]\n"
     "    [--shows ELEMENTS] [--scale S]\n"
     "    Cuts the template pictures of the game's look into DIR/<id>.bmp, at the places the\n"
     "    game draws them around the anchor (given, or found with DIR's and the built-in\n"
     "    templates; --anchor-kind panel: the given point is the lobby panel's yellow bar, not\n"
     "    the table's anchor piece). Which elements the shot shows, you say: --shows \"bet call\n"
     "    fold\" names them (table ok yes no play-again start-game yellow bet call check fold\n"
     "    row; row means the buttons stand in one row) or gives a 26-character state as read\n"
     "    prints it. The table artwork is cut from every table shot. A place that is plain\n"
     "    (nearly one colour) is refused: the element is not there. So is a picture the reader\n"
     "    would find at more than one place, or not at its own. A look already in DIR is kept;\n"
     "    a new look of an element fills its next free id; no file is ever replaced. Then the\n"
     "    shot is read back with DIR: every shown element it does not find is printed as a\n"
     "    look still missing (\"read back:\"), whatever ids DIR holds. Prints the ids cut, and\n"
     "    each id still missing with the situation in which the game shows it. --scale S: the\n"
     "    display scale the shot was taken at (a live shot: the system's); the places are cut\n"
     "    at it and DIR/scale.txt records it. A folder holds the pictures of one scale.\n"
     "  calibrate glyphs SHOT.bmp|--screen --out FILE --cards \"C0 ... C6\" [--anchor X Y] "
     "[--res DIR] [--scale S]\n"
     "    Cuts the rank and suit of each card the shot shows, as the reader cuts them, labels\n"
     "    them with the cards given (in read's order, \"..\" for an empty place; a ten gives\n"
     "    two glyphs, its one kept as '.') and adds the new ones to FILE, in the format of\n"
     "    res/glyphs, which records the scale (--scale, as for templates): a file holds the\n"
     "    glyphs of one scale. The anchor is given or found with DIR's and the built-in templates.\n"
     "    Use the results with read/play --res DIR --glyphs FILE, or put them beside\n"
     "    Solvane.exe as the folder \"templates\" and the file \"glyphs.txt\"."}};

}  // namespace
}  // namespace solvane::cli
