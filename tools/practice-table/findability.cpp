#include "tools/practice-table/findability.h"

#include <optional>

#include "engine/table_state.h"
#include "settings/settings.h"
#include "table/detector_catalog.h"
#include "table/game_search_state.h"
#include "tools/picture-reader/picture_reader.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/scene_art.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/template_set_resources.h"

namespace solvane::practice {

namespace {

constexpr int32_t kHomeIconSide = 23;

// The home icon is searched with a share of mismatching pixels allowed, and the first place
// that passes is taken. At 100 % its siding makes every shifted place fail; at a scale its edges
// are a smaller share of its pixels, so the place a pixel before it may pass first. The icon
// serves only the fit, which needs it found, not its exact place.
bool SameHomeIcon(const std::optional<Point>& found, const std::optional<Point>& expected,
                  const DisplayScale& scale) {
    if (found.has_value() != expected.has_value()) return false;
    if (!found || scale.IsUnit()) return found == expected;
    return std::abs(found->x - expected->x) <= 1 && std::abs(found->y - expected->y) <= 1;
}

// The search passes of the reader: six regions in turn, then the square around the last hit.
constexpr int32_t kSweepPhases = 6;
constexpr int32_t kLastHitPhase = 7;

struct AnchorHit {
    bool panel = false;
    Point anchor;
};

// Puts the settings back when the checks are done: the reads need their own.
class SettingsScope {
  public:
    SettingsScope() : saved_(Settings) {}
    ~SettingsScope() { Settings = saved_; }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

  private:
    SettingsValues saved_;
};

// Built with append alone: GCC 12 for i686 misreports string concatenation (-Wrestrict).
std::string Describe(Point p) {
    std::string out = "(";
    out.append(std::to_string(p.x)).append(", ").append(std::to_string(p.y)).append(")");
    return out;
}

std::string Describe(const std::optional<Point>& p) {
    return p ? Describe(*p) : std::string("nothing");
}

std::string Describe(const Rect& r) {
    std::string out = "[";
    out.append(std::to_string(r.left)).append(", ").append(std::to_string(r.top)).append(", ");
    out.append(std::to_string(r.right)).append(", ").append(std::to_string(r.bottom));
    return out.append("]");
}

std::string Describe(const std::optional<AnchorHit>& hit) {
    if (!hit) return "no anchor";
    return std::string(hit->panel ? "panel anchor " : "table anchor ") + Describe(hit->anchor);
}

bool Inside(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// What a search pass in the region must find for this scene.
std::optional<AnchorHit> ExpectedAnchor(const Scene& scene, Rect region) {
    if (scene.kind == SceneKind::NoGame) return std::nullopt;
    if (const auto yellow = PlaceOf(scene, YellowButton)) {
        if (Inside(region, TemplateRect(yellow->templateId, yellow->centre, scene.scale))) {
            return AnchorHit{true, yellow->centre};
        }
    }
    if (scene.kind != SceneKind::Table) return std::nullopt;
    const Point anchor = TableAnchor(scene);
    const Point offset = scene.scale.Px(kSecondTablePieceOffset);
    const Point piece183{anchor.x - offset.x, anchor.y - offset.y};
    if ((!scene.hide157 &&
         Inside(region, TemplateRect(kTablePieceTemplate, anchor, scene.scale))) ||
        Inside(region, TemplateRect(kSecondTablePieceTemplate, piece183, scene.scale))) {
        return AnchorHit{false, anchor};
    }
    return std::nullopt;
}

// Where the last anchor template hit of a table or panel lies: the 157 or 183 centre, or the
// yellow bar. A phase-7 pass looks around it.
Point LastHit(const Scene& scene, Point anchor) {
    if (scene.kind == SceneKind::Table && scene.hide157) {
        const Point offset = scene.scale.Px(kSecondTablePieceOffset);
        return {anchor.x - offset.x, anchor.y - offset.y};
    }
    return anchor;
}

// The reader on the scene's picture, its passes steered to one search region at a time.
class ReaderOnScene {
    static PictureReadOptions OptionsFor(const Scene& scene) {
        PictureReadOptions options;
        options.scale = scene.scale;
        return options;
    }

  public:
    ReaderOnScene(const Scene& scene, const Image& picture, const TemplateSet& templates)
        : scene_(scene),
          width_(picture.Width()),
          height_(picture.Height()),
          resources_(templates),
          reader_(picture, OptionsFor(scene), &resources_) {}

    // One pass of the area search in the region of the phase, as the monitor runs it.
    std::optional<AnchorHit> PassInPhase(int32_t phase, Point lastHit) {
        if (phase == kLastHitPhase) {
            GameSearch.areaFound = true;
            GameSearch.lastMatch = lastHit;
        } else {
            GameSearch.areaFound = false;
            GameSearch.SearchPhase = phase - 1;
        }
        if (!reader_.Screen().FindGameArea()) return std::nullopt;
        return AnchorHit{GameSearch.anchorKind == AnchorKind::PanelAnchor,
                         reader_.Screen().Anchor()};
    }

    void CheckHomeIcon(std::vector<std::string>& problems) const {
        std::optional<Point> expected;
        if (scene_.kind != SceneKind::NoGame) {
            const Point corner = HomeIconCorner(scene_);
            const int32_t half = scene_.scale.Px(kHomeIconSide) / 2;
            expected = Point{corner.x + half, corner.y + half};
        }
        const std::optional<Point> found =
            GameSearch.HomeIconFound ? std::optional<Point>(GameSearch.homeIcon) : std::nullopt;
        if (!SameHomeIcon(found, expected, scene_.scale)) {
            problems.push_back("home icon: expected " + Describe(expected) + ", found " +
                               Describe(found));
        }
    }

    void CheckPhase(int32_t phase, Point lastHit, std::vector<std::string>& problems) {
        const Rect region = SearchRegion(phase, width_, height_, lastHit, scene_.scale);
        const auto expected = ExpectedAnchor(scene_, region);
        const auto found = PassInPhase(phase, lastHit);
        const bool same =
            expected.has_value() == found.has_value() &&
            (!expected || (expected->panel == found->panel && expected->anchor == found->anchor));
        if (!same) {
            problems.push_back("phase " + std::to_string(phase) + ": expected " +
                               Describe(expected) + ", found " + Describe(found));
        }
    }

    // Every element detector, read at the drawn anchor: one read looks for No, another for Yes.
    void CheckElements(Point anchor, std::vector<std::string>& problems) {
        const SettingsScope keep;
        Settings.MissingPlayer = true;
        Settings.AlwaysPlayAgain = true;
        GameSearch.anchorKind =
            scene_.kind == SceneKind::Table ? AnchorKind::TableAnchor : AnchorKind::PanelAnchor;
        for (const bool joining : {false, true}) {
            Settings.JoiningPlayer = joining;
            GameScreen& screen = reader_.Screen();
            screen.AdoptGameArea(reader_.Window(), anchor);
            const TableState state = screen.ReadElements();
            for (const ElementDetector& detector : AllDetectors()) {
                const int32_t slot = detector.slot;
                if ((slot == YesButton) != joining) continue;
                CheckElement(slot, state, screen.ElementRect(slot), problems);
            }
            if (!joining && scene_.kind == SceneKind::Table) CheckCards(problems);
        }
    }

  private:
    void CheckElement(int32_t slot, const TableState& state, const Rect& clickRect,
                      std::vector<std::string>& problems) const {
        const auto place = PlaceOf(scene_, slot);
        const bool found = state[static_cast<size_t>(slot)] == 'X';
        const std::string name = "element " + std::to_string(slot);
        if (found != place.has_value()) {
            problems.push_back(
                name + ": expected " +
                Describe(place ? std::optional<Point>(place->centre) : std::nullopt) + ", found " +
                (found ? "it" : "nothing"));
            return;
        }
        const auto expectedRect = ReaderClickRect(scene_, slot);
        if (found && expectedRect && !(clickRect == *expectedRect)) {
            problems.push_back(name + ": clicked in " + Describe(clickRect) + ", drawn for " +
                               Describe(*expectedRect));
        }
    }

    void CheckCards(std::vector<std::string>& problems) const {
        for (size_t i = 0; i < scene_.cards.size(); ++i) {
            const CardFace& want = scene_.cards[i];
            const CardFace read = i < TableCards.size()
                                      ? CardFace{TableCards[i].rank, TableCards[i].suit}
                                      : CardFace{};
            if (read != want) {
                problems.push_back("card " + std::to_string(i) + ": drawn " + CardText(want) +
                                   ", read " + CardText(read));
            }
        }
    }

    const Scene& scene_;
    int32_t width_;
    int32_t height_;
    TemplateSetResources resources_;
    PictureReader reader_;
};

}  // namespace

std::vector<std::string> FindabilityProblems(const Scene& scene, const Image& picture,
                                             const TemplateSet& templates) {
    std::vector<std::string> problems;
    ReaderOnScene reader(scene, picture, templates);
    const std::optional<Point> anchor = SceneAnchor(scene);
    const Point lastHit = anchor ? LastHit(scene, *anchor) : Point{};
    for (int32_t phase = 1; phase <= kSweepPhases; ++phase) {
        reader.CheckPhase(phase, lastHit, problems);
        if (phase == 1) reader.CheckHomeIcon(problems);
    }
    if (anchor) {
        reader.CheckPhase(kLastHitPhase, lastHit, problems);
        reader.CheckElements(*anchor, problems);
    }
    return problems;
}

}  // namespace solvane::practice
