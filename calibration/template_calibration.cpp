#include "calibration/template_calibration.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "base/bmp_file.h"
#include "calibration/match_places.h"
#include "calibration/place_picture.h"
#include "table/calibration_files.h"
#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "table/template_cache.h"
#include "table/template_places.h"
#include "vision/capture.h"

namespace solvane {

namespace {

// A further look of the artwork agrees with a saved one in at least this share of its pixels: an
// ornament moved by a fraction of a pixel changes its edges, a place without it changes most.
constexpr double kFurtherLookNearShare = 0.5;
// How far, in page pixels on each side, a cut the reader would find twice may grow to be found
// once.
constexpr int32_t kMostCutGrowth = 6;

std::filesystem::path TemplatePath(const std::filesystem::path& folder, int32_t id) {
    return folder / (std::to_string(id) + ".bmp");
}

bool HasFile(const std::filesystem::path& folder, int32_t id) {
    std::error_code error;
    return std::filesystem::exists(TemplatePath(folder, id), error);
}

// Share of pixels within the reader's tolerance of each other, 0 for pictures of unlike size.
double NearShare(const Image& a, const Image& b) {
    if (a.Empty() || a.Width() != b.Width() || a.Height() != b.Height()) return 0.0;
    int32_t near = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (SameColour(a.At(x, y), b.At(x, y))) ++near;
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

// One place being cut: where it lies on the shot and where the reader looks for it.
struct PlaceCut {
    const Image& shot;
    const TemplatePlace& place;
    Point centre;
    // The reader's search area for the place's templates, and its tolerance there.
    Rect searchArea;
    int32_t tolerance = 0;
    const DisplayScale& scale;
    const std::filesystem::path& folder;

    Image Picture(int32_t id) const { return CutPlacePicture(shot, id, centre, scale); }
    // A picture of this size centred as the place's pictures are (the reader takes a hit's
    // centre for the element's, so a larger cut keeps the place); empty beyond the shot.
    Image PictureOfSize(int32_t width, int32_t height) const {
        const int32_t left = centre.x - width / 2;
        const int32_t top = centre.y - height / 2;
        if (width <= 0 || height <= 0 || left < 0 || top < 0 || left + width > shot.Width() ||
            top + height > shot.Height()) {
            return Image{};
        }
        Image piece;
        CropBitmap(shot, left, top, left + width - 1, top + height - 1, piece);
        return piece;
    }
    std::string Name(int32_t id) const {
        return std::string(place.element) + " (" + std::to_string(id) + ")";
    }
};

// At how many places of its search area the reader finds this picture of the place, up to two.
int32_t MatchPlaces(const PlaceCut& cut, const Image& picture) {
    return CountMatchPlaces(cut.shot, cut.searchArea, picture, cut.tolerance, 2);
}

// Why the reader could not use a picture it finds at so many places, or empty when it finds it at
// its own place and nowhere else. Found nowhere, the reader would never read it back; found twice,
// it may take the wrong one for the element (or the anchor).
std::string WhyUnusable(int32_t places) {
    if (places == 0) return "the reader's search area does not hold its place";
    if (places > 1) {
        return "it matches the shot at more than one place where the reader searches it, so the "
               "reader could take the wrong one";
    }
    return {};
}

// The id's picture, or, when the reader would find it at more than one place, the smallest cut
// grown evenly around the same centre that it finds once: a look drawn larger than the id's
// picture (a yellow bar some rows taller) is told apart by its edges. why stays empty for a
// usable picture and says why otherwise.
Image UsableCut(const PlaceCut& cut, int32_t id, std::string& why) {
    Image picture = cut.Picture(id);
    const int32_t places = MatchPlaces(cut, picture);
    why = WhyUnusable(places);
    // A plain place matches everywhere; grown, it would take in what lies around it.
    if (places < 2 || picture.Empty() || IsPlainPicture(picture)) return picture;
    const int32_t width = picture.Width();
    const int32_t height = picture.Height();
    for (int32_t grow = 1; grow <= cut.scale.Px(kMostCutGrowth); ++grow) {
        for (const auto& [dx, dy] :
             {std::pair{0, grow}, std::pair{grow, 0}, std::pair{grow, grow}}) {
            Image grown = cut.PictureOfSize(width + 2 * dx, height + 2 * dy);
            if (!grown.Empty() && MatchPlaces(cut, grown) == 1) {
                why.clear();
                return grown;
            }
        }
    }
    return picture;
}

bool IsKnownLook(const PlaceCut& cut, int32_t& knownId) {
    for (const int32_t id : cut.place.ids) {
        for (const Image& saved : SavedLooks(cut.folder, id)) {
            // A saved look may have been cut larger than the id's picture.
            const Image picture = cut.PictureOfSize(saved.Width(), saved.Height());
            if (SameLook(picture, saved)) {
                knownId = id;
                return true;
            }
        }
    }
    return false;
}

// When every id of the place has its picture: a new look of an element the shot shows (the same
// element drawn at another fraction of a pixel) becomes a further look of the first id with room
// for one that the reader can use, so the reader finds the element wherever the browser puts it.
// The artwork is always taken to be shown, so its new look must mostly agree with a saved one: a
// hidden anchor piece is no look of it. False when nothing was saved; why says why, when a look
// was refused.
bool SaveFurtherLook(const PlaceCut& cut, TemplateCalibration& result, std::string& why) {
    for (const int32_t id : cut.place.ids) {
        std::string unusable;
        const Image picture = UsableCut(cut, id, unusable);
        if (picture.Empty() || IsPlainPicture(picture)) return false;
        const std::vector<Image> looks = SavedLooks(cut.folder, id);
        const bool resembles = std::any_of(looks.begin(), looks.end(), [&](const Image& saved) {
            return NearShare(cut.PictureOfSize(saved.Width(), saved.Height()), saved) >=
                   kFurtherLookNearShare;
        });
        if (cut.place.slot == kTableArtworkSlot && !resembles) continue;
        if (static_cast<int32_t>(looks.size()) > kMaxFurtherLooks) continue;
        if (!unusable.empty()) {
            why = cut.Name(id) + ": a further look refused: " + unusable;
            continue;
        }
        const auto look = static_cast<int32_t>(looks.size());
        if (WriteBmpFile(picture, FurtherLookPath(cut.folder, id, look)).Ok()) {
            result.furtherLooks.push_back(std::to_string(id) + "-" + std::to_string(look));
            return true;
        }
    }
    return false;
}

// A new look into the first free id whose picture the reader can use: the ids of a place differ
// in size (the yellow bar's three), and a size that fits one look badly matches it at several
// places. False with the reasons when no free id takes it.
bool CutIntoFreeId(const PlaceCut& cut, TemplateCalibration& result) {
    std::vector<std::string> refusals;
    bool anyFree = false;
    for (const int32_t id : cut.place.ids) {
        if (HasFile(cut.folder, id)) continue;
        anyFree = true;
        std::string why;
        const Image picture = UsableCut(cut, id, why);
        if (picture.Empty()) {
            result.problems.push_back(std::string(cut.place.element) +
                                      ": its place lies outside the picture");
            return true;
        }
        if (IsPlainPicture(picture)) {
            result.problems.push_back(cut.Name(id) +
                                      ": its place is plain, nothing shown there (check the "
                                      "anchor and what the shot shows)");
            return true;
        }
        if (!why.empty()) {
            refusals.push_back(cut.Name(id) + ": not cut, " + why);
            continue;
        }
        if (const BmpWriteResult written = WriteBmpFile(picture, TemplatePath(cut.folder, id));
            !written.Ok()) {
            result.problems.push_back(std::string(cut.place.element) + ": " + written.error);
            return true;
        }
        result.cut.push_back(id);
        return true;
    }
    result.problems.insert(result.problems.end(), refusals.begin(), refusals.end());
    return anyFree;
}

void CalibratePlace(const PlaceCut& cut, TemplateCalibration& result) {
    int32_t knownId = 0;
    if (IsKnownLook(cut, knownId)) {
        result.known.push_back(knownId);
        return;
    }
    if (CutIntoFreeId(cut, result)) return;
    std::string why;
    if (SaveFurtherLook(cut, result, why)) return;
    // The artwork has one picture; any file for it stays, whatever this shot shows.
    if (!why.empty()) {
        result.problems.push_back(why);
    } else if (cut.place.slot != kTableArtworkSlot) {
        result.problems.push_back(std::string(cut.place.element) + ": a look unlike the " +
                                  std::to_string(cut.place.ids.size()) +
                                  " already cut; nothing replaced");
    }
}

// Where the reader looks for a place's templates: an anchor picture (the artwork, and the yellow
// bar, which anchors the lobby panel) anywhere on the shot, an element in its rectangle of the
// layout around the anchor.
Rect SearchAreaOf(const TemplatePlace& place, const Image& shot, Point anchor, bool singleRow,
                  const DisplayScale& scale) {
    if (place.slot == kTableArtworkSlot || place.slot == YellowButton) {
        return {0, 0, shot.Width() - 1, shot.Height() - 1};
    }
    ElementRects rects = TwoRowElementRects(anchor, scale);
    if (singleRow) PlaceActionButtonsInOneRow(rects, anchor, scale);
    return rects[static_cast<size_t>(place.slot)];
}

int32_t ToleranceOf(const TemplatePlace& place) {
    if (place.slot == kTableArtworkSlot) return kTableAnchorTolerance;
    return DetectorFor(place.slot).tolerance;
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
        const Point offset = scale.Px(place.centre);
        const PlaceCut cut{shot,
                           place,
                           {anchor.x + offset.x, anchor.y + offset.y},
                           SearchAreaOf(place, shot, anchor, singleRow, scale),
                           ToleranceOf(place),
                           scale,
                           folder};
        CalibratePlace(cut, result);
    }
    // The table's own elements hang from the table's anchor only.
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        const bool placed = std::any_of(places.begin(), places.end(),
                                        [&](const TemplatePlace& p) { return p.slot == slot; });
        if (IsShown(shown, slot) && !placed) {
            result.problems.push_back(ElementName(slot) +
                                      ": not on the lobby panel; cut it from a table shot");
        }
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
    if (artwork.Empty() ||
        !SameLook(CutPlacePicture(shot, kTablePieceTemplate, anchor, scale), artwork)) {
        return std::nullopt;
    }
    return anchor;
}

std::string ElementName(int32_t slot) {
    for (const TemplatePlace& place : TableTemplatePlaces(true)) {
        if (place.slot == slot) return std::string(place.element);
    }
    return "element " + std::to_string(slot);
}

std::string TemplateDescription(int32_t id) {
    if (id == kHomeIconTemplate) {
        return "home icon: the site's, not the table's; the built-in picture stays";
    }
    for (const TemplatePlace& place : TableTemplatePlaces(true)) {
        const auto at = std::find(place.ids.begin(), place.ids.end(), id);
        if (at == place.ids.end()) continue;
        std::string text(place.element);
        if (at != place.ids.begin()) {
            text.append(", another look (highlighted under the mouse, or another colouring)");
        }
        return text.append(": ").append(place.situation);
    }
    return "not a template of the reader";
}

std::vector<std::string> MissingTemplates(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    for (const int32_t id : ReaderTemplateIds()) {
        if (!HasFile(folder, id))
            lines.push_back(std::to_string(id) + " " + TemplateDescription(id));
    }
    return lines;
}

}  // namespace solvane
