#include "tools/practice-table/findability.h"

#include <algorithm>
#include <utility>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/scene_art.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/template_catalog.h"
#include "vision/capture.h"
#include "vision/color_search.h"
#include "vision/glyph_table.h"
#include "vision/template_search.h"
#include "vision/text_recog.h"
#include "vision/vision_state.h"

namespace solvane::practice {

namespace {

// Any handle but the desktop's makes the reader's captures crop from SnapshotBitmap.
constexpr auto kGameWindow = static_cast<platform::WindowHandle>(1);

// Sets MatchTolerance for one search and puts the previous value back.
class ToleranceScope {
  public:
    explicit ToleranceScope(int32_t tolerance) : saved_(MatchTolerance) {
        MatchTolerance = tolerance;
    }
    ~ToleranceScope() { MatchTolerance = saved_; }
    ToleranceScope(const ToleranceScope&) = delete;
    ToleranceScope& operator=(const ToleranceScope&) = delete;

  private:
    int32_t saved_;
};

const Image* TemplateOf(const TemplateSet& templates, int32_t id) {
    const auto found = templates.find(id);
    return found == templates.end() ? nullptr : &found->second;
}

std::optional<Point> FindIn(const Image& picture, const TemplateSet& templates, int32_t id,
                            Rect rect, int32_t tolerance) {
    const Image* templ = TemplateOf(templates, id);
    if (templ == nullptr) return std::nullopt;
    Image capture;
    if (!CropBitmap(picture, rect.left, rect.top, rect.right, rect.bottom, capture)) {
        return std::nullopt;
    }
    const ToleranceScope scope(tolerance);
    Point hit;
    if (!FindBitmapExact(capture, *templ, hit)) return std::nullopt;
    return Point{hit.x + rect.left, hit.y + rect.top};
}

int32_t CountIn(const Image& picture, ColorRef colour, AnchorOffsets offsets, Point p,
                int32_t tolerance) {
    const Rect r = offsets.At(p);
    Image capture;
    if (!CropBitmap(picture, r.left, r.top, r.right, r.bottom, capture)) return 0;
    return CountColorPixels(capture, colour, tolerance);
}

// The first yellow-bar template hit in the rectangle, tested; none when it fails.
std::optional<Point> YellowBarHit(const Image& picture, const TemplateSet& templates, Rect rect) {
    for (int32_t id : kYellowBarTemplates) {
        if (const auto hit = FindIn(picture, templates, id, rect, kPanelTolerance)) {
            if (PassesYellowBarTests(picture, *hit)) return hit;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string Describe(Point p) {
    std::string out = "(";
    out.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(")");
    return out;
}

std::string Describe(const std::optional<Point>& p) {
    return p ? Describe(*p) : std::string("nothing");
}

bool Inside(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What one anchor search in the region must answer for this scene.
std::optional<AnchorHit> ExpectedAnchor(const Scene& scene, Rect region) {
    if (scene.kind == SceneKind::NoGame) return std::nullopt;
    if (const auto yellow = PlaceOf(scene, YellowButton)) {
        if (Inside(region, TemplateRect(yellow->templateId, yellow->centre))) {
            return AnchorHit{true, yellow->centre};
        }
    }
    if (scene.kind != SceneKind::Table) return std::nullopt;
    const Point anchor = TableAnchor(scene);
    const Point piece183{anchor.x - kSecondTablePieceOffset.x,
                         anchor.y - kSecondTablePieceOffset.y};
    if ((!scene.hide157 && Inside(region, TemplateRect(kTablePieceTemplate, anchor))) ||
        Inside(region, TemplateRect(kSecondTablePieceTemplate, piece183))) {
        return AnchorHit{false, anchor};
    }
    return std::nullopt;
}

std::string DescribeAnchor(const std::optional<AnchorHit>& hit) {
    if (!hit) return "no anchor";
    return std::string(hit->panel ? "panel anchor " : "table anchor ") + Describe(hit->anchor);
}

void CheckAnchorRegion(const Scene& scene, const Image& picture, const TemplateSet& templates,
                       Rect region, const std::string& name, std::vector<std::string>& problems) {
    const auto expected = ExpectedAnchor(scene, region);
    const auto found = SearchAnchor(picture, templates, region);
    const bool same =
        expected.has_value() == found.has_value() &&
        (!expected || (expected->panel == found->panel && expected->anchor == found->anchor));
    if (!same) {
        problems.push_back(name + ": expected " + DescribeAnchor(expected) + ", found " +
                           DescribeAnchor(found));
    }
}

void CheckAnchors(const Scene& scene, const Image& picture, const TemplateSet& templates,
                  std::vector<std::string>& problems) {
    const int32_t w = picture.Width();
    const int32_t h = picture.Height();
    for (int32_t phase = 1; phase <= 6; ++phase) {
        CheckAnchorRegion(scene, picture, templates, SearchRegion(phase, w, h, {}),
                          "phase " + std::to_string(phase), problems);
    }
    CheckAnchorRegion(scene, picture, templates, {0, 0, w - 1, h - 1}, "whole window", problems);
    if (const auto anchor = SceneAnchor(scene)) {
        // Phase 7 looks around the last hit: the 157 or 183 centre, or the yellow bar.
        Point last = *anchor;
        if (scene.kind == SceneKind::Table && scene.hide157) {
            last = {anchor->x - kSecondTablePieceOffset.x, anchor->y - kSecondTablePieceOffset.y};
        }
        CheckAnchorRegion(scene, picture, templates, SearchRegion(7, w, h, last), "phase 7",
                          problems);
    }
}

void CheckDetector(const Scene& scene, const Image& picture, const TemplateSet& templates,
                   const ElementDetector& detector, Rect rect, std::vector<std::string>& problems) {
    const auto found = RunDetector(picture, templates, detector, rect);
    const auto place = PlaceOf(scene, detector.slot);
    const std::optional<Point> expected =
        place ? std::optional<Point>(place->centre) : std::nullopt;
    if (found != expected) {
        problems.push_back("element " + std::to_string(detector.slot) + ": expected " +
                           Describe(expected) + ", found " + Describe(found));
    }
}

void CheckDetectors(const Scene& scene, const Image& picture, const TemplateSet& templates,
                    Point anchor, std::vector<std::string>& problems) {
    ElementRects rects = TwoRowElementRects(anchor);
    const bool table = scene.kind == SceneKind::Table;
    for (const ElementDetector& detector : DetectorsInReadOrder()) {
        if (!table && !IsPanelSlot(detector.slot)) continue;
        Rect rect = rects[static_cast<size_t>(detector.slot)];
        if (detector.slot == YellowButton) rect = kYellowSearchArea.At(anchor);
        CheckDetector(scene, picture, templates, detector, rect, problems);
        if (detector.slot == RowLayoutMarker &&
            RunDetector(picture, templates, detector, rect).has_value()) {
            PlaceActionButtonsInOneRow(rects, anchor);
        }
    }
}

void CheckCards(const Scene& scene, const Image& picture, std::vector<std::string>& problems) {
    const CardFaces read = ReadCardPlaces(picture, TableAnchor(scene));
    for (size_t i = 0; i < read.size(); ++i) {
        const CardFace& want = scene.cards[i];
        if (read[i] != want) {
            problems.push_back("card " + std::to_string(i) + ": drawn " + CardText(want) +
                               ", read " + CardText(read[i]));
        }
    }
}

// The first character that is not '.' of one read, dark ink first, then red.
char ReadLetter(TextRecog& recog, Rect box) {
    for (ColorRef ink : {kCardDarkInk, kCardRedInk}) {
        const std::string text =
            recog.ReadText(box.left, box.top, box.right, box.bottom, ink, kCardPaper, false,
                           kCardInkTolerance, kCardGlyphGap, true);
        for (char c : text) {
            if (c != '.') return c;
        }
    }
    return '.';
}

// Puts a picture in SnapshotBitmap for the reader's captures and restores the old one.
class SnapshotScope {
  public:
    explicit SnapshotScope(const Image& picture) : saved_(std::move(SnapshotBitmap)) {
        SnapshotBitmap = picture;
    }
    ~SnapshotScope() { SnapshotBitmap = std::move(saved_); }
    SnapshotScope(const SnapshotScope&) = delete;
    SnapshotScope& operator=(const SnapshotScope&) = delete;

  private:
    Image saved_;
};

}  // namespace

bool PassesYellowBarTests(const Image& picture, Point p) {
    int32_t dark = CountIn(picture, kYellowLabelGrey, kYellowLabelArea, p, kYellowLabelTolerance);
    if (dark < kYellowLabelMinPixels) {
        dark = CountIn(picture, kYellowLabelBlack, kYellowLabelArea, p, kYellowLabelTolerance);
    }
    if (dark < kYellowLabelMinPixels) return false;
    int32_t orange = CountIn(picture, kYellowEdgeOrange, kYellowEdgeBelow, p, kPanelTolerance);
    if (orange < kYellowEdgeMinPixels) {
        orange = CountIn(picture, kYellowEdgeOrange, kYellowEdgeAbove, p, kPanelTolerance);
    }
    return orange >= kYellowEdgeMinPixels;
}

std::optional<AnchorHit> SearchAnchor(const Image& picture, const TemplateSet& templates,
                                      Rect region) {
    if (const auto bar = YellowBarHit(picture, templates, region)) return AnchorHit{true, *bar};
    if (const auto hit =
            FindIn(picture, templates, kTablePieceTemplate, region, kTableAnchorTolerance)) {
        return AnchorHit{false, *hit};
    }
    if (const auto hit =
            FindIn(picture, templates, kSecondTablePieceTemplate, region, kTableAnchorTolerance)) {
        return AnchorHit{false,
                         {hit->x + kSecondTablePieceOffset.x, hit->y + kSecondTablePieceOffset.y}};
    }
    return std::nullopt;
}

std::optional<Point> RunDetector(const Image& picture, const TemplateSet& templates,
                                 const ElementDetector& detector, Rect rect) {
    if (detector.slot == YellowButton) return YellowBarHit(picture, templates, rect);
    for (int32_t id : detector.templates) {
        if (const auto hit = FindIn(picture, templates, id, rect, detector.tolerance)) return hit;
    }
    return std::nullopt;
}

std::optional<Point> SearchHomeIcon(const Image& picture, const TemplateSet& templates) {
    const Image* templ = TemplateOf(templates, kHomeIconTemplate);
    if (templ == nullptr) return std::nullopt;
    const Rect rect = HomeIconSearchRect(picture.Width());
    Image capture;
    if (!CropBitmap(picture, rect.left, rect.top, rect.right, rect.bottom, capture)) {
        return std::nullopt;
    }
    const ToleranceScope scope(kHomeIconTolerance);
    Point hit;
    if (!FindBitmapTolerant(capture, *templ, hit, kHomeIconMismatchPercent)) return std::nullopt;
    return Point{hit.x + rect.left, hit.y + rect.top};
}

CardFaces ReadCardPlaces(const Image& picture, Point anchor) {
    const SnapshotScope snapshot(picture);
    TextRecog recog;
    CardFaces faces{};
    for (int32_t place = 0; place < kCardPlaceCount; ++place) {
        CardFace& face = faces[static_cast<size_t>(place)];
        recog.Init(kGameWindow, anchor.x, anchor.y, GLYPHSET_RANK);
        face.rank = ReadLetter(recog, RankGlyphBox(place).At(anchor));
        recog.Init(kGameWindow, anchor.x, anchor.y, GLYPHSET_SUIT);
        face.suit = ReadLetter(recog, SuitGlyphBox(place).At(anchor));
    }
    return faces;
}

std::vector<std::string> FindabilityProblems(const Scene& scene, const Image& picture,
                                             const TemplateSet& templates) {
    std::vector<std::string> problems;
    const auto home = SearchHomeIcon(picture, templates);
    std::optional<Point> homeExpected;
    if (scene.kind != SceneKind::NoGame) {
        const Point corner = HomeIconCorner(scene);
        homeExpected = Point{corner.x + 11, corner.y + 11};
    }
    if (home != homeExpected) {
        problems.push_back("home icon: expected " + Describe(homeExpected) + ", found " +
                           Describe(home));
    }
    CheckAnchors(scene, picture, templates, problems);
    if (const auto anchor = SceneAnchor(scene)) {
        CheckDetectors(scene, picture, templates, *anchor, problems);
        if (scene.kind == SceneKind::Table) CheckCards(scene, picture, problems);
    }
    return problems;
}

}  // namespace solvane::practice
