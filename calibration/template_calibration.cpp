#include "calibration/template_calibration.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>

#include "base/bmp_file.h"
#include "table/calibration_files.h"
#include "table/detector_catalog.h"
#include "table/template_cache.h"
#include "table/template_places.h"
#include "vision/capture.h"

namespace solvane {

namespace {

// The detectors' tolerance: pictures this close are one look to the reader.
constexpr int32_t kSameLookTolerance = 25;
// A picture with fewer pixels than this share apart from its main colour shows no element. A
// short caption on a large template ("No" on 24 x 18) is about 5 percent.
constexpr double kMinDetailShare = 0.02;
// A further look of the artwork agrees with a saved one in at least this share of its pixels: an
// ornament moved by a fraction of a pixel changes its edges, a place without it changes most.
constexpr double kFurtherLookNearShare = 0.5;

std::filesystem::path TemplatePath(const std::filesystem::path& folder, int32_t id) {
    return folder / (std::to_string(id) + ".bmp");
}

bool HasFile(const std::filesystem::path& folder, int32_t id) {
    std::error_code error;
    return std::filesystem::exists(TemplatePath(folder, id), error);
}

bool Near(Bgr a, Bgr b, int32_t tolerance) {
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.r - b.r) <= tolerance;
}

bool SameLook(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (!Near(a.At(x, y), b.At(x, y), kSameLookTolerance)) return false;
        }
    }
    return true;
}

// Nearly one colour: background, not an element.
bool LooksPlain(const Image& picture) {
    std::map<uint32_t, int32_t> counts;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const Bgr p = picture.At(x, y);
            ++counts[(uint32_t{p.b} << 16) | (uint32_t{p.g} << 8) | p.r];
        }
    }
    if (counts.empty()) return true;
    const auto main = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                          return a.second < b.second;
                      })->first;
    const Bgr mainColour{static_cast<uint8_t>(main >> 16), static_cast<uint8_t>(main >> 8),
                         static_cast<uint8_t>(main)};
    int32_t detail = 0;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            if (!Near(picture.At(x, y), mainColour, kSameLookTolerance)) ++detail;
        }
    }
    return detail < kMinDetailShare * picture.Width() * picture.Height();
}

// The picture of the template at its place, or empty when the place leaves the shot.
Image CutAt(const Image& shot, int32_t id, Point centre, const DisplayScale& scale) {
    const Rect r = TemplatePictureRect(id, centre, scale);
    if (r.left < 0 || r.top < 0 || r.right >= shot.Width() || r.bottom >= shot.Height()) {
        return Image{};
    }
    Image piece;
    CropBitmap(shot, r.left, r.top, r.right, r.bottom, piece);
    return piece;
}

// Share of pixels within the reader's tolerance of each other, 0 for pictures of unlike size.
double NearShare(const Image& a, const Image& b) {
    if (a.Empty() || a.Width() != b.Width() || a.Height() != b.Height()) return 0.0;
    int32_t near = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (Near(a.At(x, y), b.At(x, y), kSameLookTolerance)) ++near;
        }
    }
    return static_cast<double>(near) / (a.Width() * a.Height());
}

// The saved looks of one id: its picture, then its further looks.
std::vector<Image> SavedLooks(const std::filesystem::path& folder, int32_t id) {
    std::vector<Image> looks;
    if (!HasFile(folder, id)) return looks;
    BmpReadResult saved = ReadBmpFile(TemplatePath(folder, id));
    if (saved.Ok()) looks.push_back(std::move(saved.image));
    for (int32_t look = 1; look <= kMaxFurtherLooks; ++look) {
        BmpReadResult further = ReadBmpFile(FurtherLookPath(folder, id, look));
        if (!further.Ok()) break;
        looks.push_back(std::move(further.image));
    }
    return looks;
}

bool IsKnownLook(const Image& shot, const TemplatePlace& place, Point centre,
                 const DisplayScale& scale, const std::filesystem::path& folder, int32_t& knownId) {
    for (const int32_t id : place.ids) {
        const Image cut = CutAt(shot, id, centre, scale);
        for (const Image& saved : SavedLooks(folder, id)) {
            if (SameLook(cut, saved)) {
                knownId = id;
                return true;
            }
        }
    }
    return false;
}

// When every id of the place has its picture: a new look of an element the shot shows (the same
// element drawn at another fraction of a pixel) becomes a further look of the first id with room
// for one, so the reader finds the element wherever the browser puts it. The artwork is always
// taken to be shown, so its new look must mostly agree with a saved one: a hidden anchor piece is
// no look of it. False when nothing was saved.
bool SaveFurtherLook(const Image& shot, const TemplatePlace& place, Point centre,
                     const DisplayScale& scale, const std::filesystem::path& folder,
                     TemplateCalibration& result) {
    for (const int32_t id : place.ids) {
        const Image cut = CutAt(shot, id, centre, scale);
        if (cut.Empty() || LooksPlain(cut)) return false;
        const std::vector<Image> looks = SavedLooks(folder, id);
        const bool resembles = std::any_of(looks.begin(), looks.end(), [&](const Image& saved) {
            return NearShare(cut, saved) >= kFurtherLookNearShare;
        });
        if (place.slot == kTableArtworkSlot && !resembles) continue;
        if (static_cast<int32_t>(looks.size()) > kMaxFurtherLooks) continue;
        const auto look = static_cast<int32_t>(looks.size());
        if (WriteBmpFile(cut, FurtherLookPath(folder, id, look)).Ok()) {
            result.furtherLooks.push_back(std::to_string(id) + "-" + std::to_string(look));
            return true;
        }
    }
    return false;
}

void CalibratePlace(const Image& shot, const TemplatePlace& place, Point anchor,
                    const DisplayScale& scale, const std::filesystem::path& folder,
                    TemplateCalibration& result) {
    const Point offset = scale.Px(place.centre);
    const Point centre{anchor.x + offset.x, anchor.y + offset.y};
    int32_t knownId = 0;
    if (IsKnownLook(shot, place, centre, scale, folder, knownId)) {
        result.known.push_back(knownId);
        return;
    }
    const auto free = std::find_if(place.ids.begin(), place.ids.end(),
                                   [&](int32_t id) { return !HasFile(folder, id); });
    const std::string name(place.element);
    if (free == place.ids.end()) {
        if (SaveFurtherLook(shot, place, centre, scale, folder, result)) return;
        // The artwork has one picture; any file for it stays, whatever this shot shows.
        if (place.slot != kTableArtworkSlot) {
            result.problems.push_back(name + ": a look unlike the " +
                                      std::to_string(place.ids.size()) +
                                      " already cut; nothing replaced");
        }
        return;
    }
    const Image piece = CutAt(shot, *free, centre, scale);
    if (piece.Empty()) {
        result.problems.push_back(name + ": its place lies outside the picture");
        return;
    }
    if (LooksPlain(piece)) {
        result.problems.push_back(name + " (" + std::to_string(*free) +
                                  "): its place is plain, nothing shown there (check the "
                                  "anchor and what the shot shows)");
        return;
    }
    if (const BmpWriteResult written = WriteBmpFile(piece, TemplatePath(folder, *free));
        !written.Ok()) {
        result.problems.push_back(name + ": " + written.error);
        return;
    }
    result.cut.push_back(*free);
}

std::vector<std::string_view> SplitNames(std::string_view text) {
    std::vector<std::string_view> names;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
        if (i > start) names.push_back(text.substr(start, i - start));
    }
    return names;
}

}  // namespace

bool ParseShownElements(std::string_view text, TableState& shown, std::string& error) {
    shown.assign(kTableStateLength, '.');
    if (text.size() == kTableStateLength &&
        text.find_first_not_of("X.") == std::string_view::npos) {
        shown = std::string(text);
        return true;
    }
    for (const std::string_view name : SplitNames(text)) {
        const TemplatePlace* place = FindTemplatePlace(name);
        if (place == nullptr) {
            error = "unknown element '" + std::string(name) +
                    "' (table ok yes no play-again start-game yellow bet call check fold row, "
                    "or a 26-character state)";
            return false;
        }
        if (place->slot != kTableArtworkSlot) shown[static_cast<size_t>(place->slot)] = 'X';
    }
    return true;
}

TemplateCalibration CalibrateTemplates(const Image& shot, Point anchor, AnchorKind kind,
                                       const TableState& shown, const std::filesystem::path& folder,
                                       const DisplayScale& scale) {
    TemplateCalibration result;
    const bool singleRow = IsShown(shown, RowLayoutMarker);
    const auto places =
        kind == AnchorKind::PanelAnchor ? PanelTemplatePlaces() : TableTemplatePlaces(singleRow);
    for (const TemplatePlace& place : places) {
        if (place.slot != kTableArtworkSlot && !IsShown(shown, place.slot)) continue;
        CalibratePlace(shot, place, anchor, scale, folder, result);
    }
    return result;
}

std::optional<Point> TableAnchorFromYellowBar(const Image& shot, Point bar,
                                              platform::Resources& resources,
                                              const DisplayScale& scale) {
    const TemplatePlace* yellow = FindTemplatePlace("yellow");
    const Point offset = scale.Px(yellow->centre);
    const Point anchor{bar.x - offset.x, bar.y - offset.y};
    const Image artwork = resources.LoadBitmap(kTablePieceTemplate);
    if (artwork.Empty() || !SameLook(CutAt(shot, kTablePieceTemplate, anchor, scale), artwork)) {
        return std::nullopt;
    }
    return anchor;
}

std::vector<std::string> MissingTemplates(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    for (const int32_t id : ReaderTemplateIds()) {
        if (HasFile(folder, id)) continue;
        std::string line = std::to_string(id) + " ";
        if (id == kHomeIconTemplate) {
            lines.push_back(line +
                            "home icon: the site's, not the table's; the built-in picture stays");
            continue;
        }
        for (const TemplatePlace& place : TableTemplatePlaces(true)) {
            const auto at = std::find(place.ids.begin(), place.ids.end(), id);
            if (at == place.ids.end()) continue;
            line.append(place.element);
            if (at != place.ids.begin()) {
                line.append(", another look (highlighted under the mouse, or another colouring)");
            }
            line.append(": ").append(place.situation);
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace solvane
