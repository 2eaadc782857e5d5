// One pass of the game-area search: window tracking, zoom reset, content fit, the capture and
// the anchor search in this pass's region.

#include <array>
#include <string>
#include <string_view>

#include "base/rect_union.h"
#include "input/mouse.h"
#include "platform/clock.h"
#include "platform/input_device.h"
#include "platform/screen_capture.h"
#include "platform/window_system.h"
#include "table/capture_plan.h"
#include "table/detector_catalog.h"
#include "table/game_screen.h"
#include "table/template_cache.h"
#include "table/tolerance_scope.h"
#include "table/window_discovery.h"
#include "vision/capture.h"
#include "vision/snapshot_parts.h"
#include "vision/vision_state.h"
#include "vision/window_search.h"

namespace solvane {

namespace {

using platform::WindowHandle;

constexpr uint32_t kZoomResetDelayMs = 3000;
constexpr std::array<std::string_view, 3> kZoomableClasses{"IEFrame", "Chrome_WidgetWin_1",
                                                           "MozillaWindowClass"};
constexpr std::string_view kChromiumClass = "Chrome_WidgetWin_1";
constexpr std::string_view kEdgeFrameClass = "ApplicationFrameWindow";
constexpr std::string_view kEdgeTitle = "Microsoft Edge";
constexpr std::string_view kChromiumContentClass = "Chrome_RenderWidgetHostHWND";
constexpr std::string_view kEdgeContentClass = "Windows.UI.Core.CoreWindow";
constexpr std::size_t kClassBuffer = 100;

// The content size the game is drawn for, in page pixels; on the screen it is that at the display
// scale, or the fit would shrink the page and cut the game off. The spare width asked for while
// the height is being corrected only makes the width a later pass's work: a window length, kept.
constexpr int32_t kContentWidth = 848;
constexpr int32_t kContentHeight = 600;
constexpr int32_t kSpareWidth = 5;
constexpr int32_t kEdgeHomeToContent = 520;

int32_t Width(const Rect& r) {
    return r.right - r.left;
}
int32_t Height(const Rect& r) {
    return r.bottom - r.top;
}

std::string ClassOf(const platform::WindowSystem& windows, WindowHandle window) {
    std::string name = windows.ClassName(window);
    if (name.size() >= kClassBuffer) name.resize(kClassBuffer - 1);
    return name;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsEdgeFrame(std::string_view className, WindowHandle window) {
    return Contains(className, kEdgeFrameClass) &&
           FindChildByTitle(window, kEdgeTitle) != WindowHandle::None;
}

// Ctrl+0 as four separate key inputs: the browsers' reset-zoom shortcut.
void SendZoomReset() {
    platform::InputDevice* input = platform::Current().input;
    if (input == nullptr) return;
    const auto control = static_cast<uint16_t>(platform::kVkControl);
    const auto digit0 = static_cast<uint16_t>(platform::kVkDigit0);
    input->SendKey({control, 0});
    input->SendKey({digit0, 0});
    input->SendKey({digit0, platform::kKeyUpFlag});
    input->SendKey({control, platform::kKeyUpFlag});
}

// Resizes the window so that its content area R becomes targetWidth x targetHeight (screen
// pixels): the height first (with 5 pixels of spare width), the width in a later pass. True when
// it asked for a resize.
bool FitContent(platform::WindowSystem& windows, WindowHandle window, const Rect& content,
                int32_t targetWidth, int32_t targetHeight) {
    Rect outer;
    if (!windows.WindowRect(window, outer)) return false;
    if (Height(content) != targetHeight) {
        windows.ResizeWindow(window, Width(outer) - Width(content) + targetWidth + kSpareWidth,
                             Height(outer) - Height(content) + targetHeight);
        return true;
    }
    if (Width(content) != targetWidth) {
        windows.ResizeWindow(window, Width(outer) - Width(content) + targetWidth, Height(outer));
        return true;
    }
    return false;
}

}  // namespace

bool GameScreen::FindGameArea() {
    const AnchorKind heldKind = GameSearch.anchorKind;
    GameSearch.anchorKind = AnchorKind::PanelAnchor;
    if (IsUserButtonDown(false)) return GameSearch.areaFound;
    if (!SelectGameWindow()) {
        GameSearch.areaFound = false;
        anchor_ = {0, 0};
        return false;
    }
    TrackWindowChanges();
    const bool zoomed = ResetZoomWhenDue();
    const bool fitted = !zoomed && FitBrowserContent();

    int32_t& phase = GameSearch.SearchPhase;
    phase = phase + 1 >= 7 ? 1 : phase + 1;
    if (GameSearch.areaFound) phase = 7;
    GameSearch.lastWindow = gameWindow_;

    const Rect& window = GameSearch.previousRect;
    const int32_t w = Width(window);
    const int32_t h = Height(window);
    const Rect region = SearchRegion(phase, w, h, GameSearch.lastMatch, scale_);
    bool found = false;
    if (GameSearch.areaFound && !zoomed && !fitted && !wholeWindowCaptures_) {
        // The anchor is expected where it was, of the kind it was: the pass takes what its
        // anchor check and the read around that anchor look at.
        const Point heldAnchor = anchor_;
        const ElementRects heldRects = rects_;
        const GameSearchState before = GameSearch;
        std::vector<Rect> parts = AnchorCheckRects(w, h, GameSearch.lastMatch, scale_);
        const std::vector<Rect> reads =
            ElementReadRects(TwoRowElementRects(heldAnchor, scale_), heldAnchor, heldKind, scale_);
        parts.insert(parts.end(), reads.begin(), reads.end());
        CaptureGameWindow(parts);
        found = SearchAnchor(region, w);
        if (found && (anchor_ != heldAnchor || GameSearch.anchorKind != heldKind)) {
            // Found elsewhere: the read needs pixels this capture did not take. The pass starts
            // again on the whole window, as if the first look had not been.
            GameSearch = before;
            anchor_ = heldAnchor;
            rects_ = heldRects;
            CaptureGameWindow();
            found = SearchAnchor(region, w);
        }
    } else {
        CaptureGameWindow();
        found = SearchAnchor(region, w);
    }
    return EndSearchPass(found);
}

bool GameScreen::EndSearchPass(bool found) {
    GameSearch.areaFound = found;
    if (found) return true;
    anchor_ = {0, 0};
    MatchTolerance = 0;
    return false;
}

bool GameScreen::FindGameAreaOnSnapshot(platform::WindowHandle window) {
    gameWindow_ = window;
    capturedParts_.reset();
    const int32_t w = SnapshotBitmap.Width();
    const int32_t h = SnapshotBitmap.Height();
    for (int32_t phase = 1; phase < 7; ++phase) {
        GameSearch.SearchPhase = phase;
        GameSearch.anchorKind = AnchorKind::PanelAnchor;
        if (SearchAnchor(SearchRegion(phase, w, h, GameSearch.lastMatch, scale_), w)) {
            return EndSearchPass(true);
        }
    }
    return EndSearchPass(false);
}

bool GameScreen::SearchAnchor(const Rect& region, int32_t windowWidth) {
    const SnapshotRegions::Scope keepCrops(regions_);
    const SnapshotPartsScope onlyParts = PartsScope();
    SearchHomeIcon(windowWidth);
    return SearchPanelAnchor(region, windowWidth) || SearchTableAnchor(region);
}

void GameScreen::TrackWindowChanges() {
    const platform::WindowSystem* windows = platform::Current().windows;
    Rect current;
    if (windows == nullptr || !windows->WindowRect(gameWindow_, current)) current = Rect{};
    // A move keeps the anchor; any change of size loses it.
    const Rect& previous = GameSearch.previousRect;
    if (Width(current) != Width(previous) || Height(current) != Height(previous)) {
        GameSearch.areaFound = false;
    }
    GameSearch.previousRect = current;
    if (!GameSearch.started) {
        GameSearch.started = true;
        GameSearch.zoomWaitStart = platform::TickNow();
    }
    if (gameWindow_ != GameSearch.lastWindow) {
        GameSearch.areaFound = false;
        GameSearch.ZoomResetPending = true;
        GameSearch.zoomWaitStart = platform::TickNow();
    }
}

bool GameScreen::ResetZoomWhenDue() {
    platform::WindowSystem* windows = platform::Current().windows;
    if (windows == nullptr) return false;
    const bool due = GameSearch.ZoomResetPending && windows->ForegroundWindow() == gameWindow_ &&
                     platform::TickNow() - GameSearch.zoomWaitStart >= kZoomResetDelayMs;
    if (!due) return false;
    GameSearch.ZoomResetPending = false;
    const std::string className = ClassOf(*windows, gameWindow_);
    bool zoomable = IsEdgeFrame(className, gameWindow_);
    for (const std::string_view browser : kZoomableClasses) {
        zoomable = zoomable || Contains(className, browser);
    }
    if (zoomable) SendZoomReset();
    return true;
}

bool GameScreen::FitBrowserContent() {
    platform::WindowSystem* windows = platform::Current().windows;
    if (windows == nullptr || !GameSearch.HomeIconFound || !windows->Exists(gameWindow_)) {
        return false;
    }
    const std::string className = ClassOf(*windows, gameWindow_);
    if (!Contains(className, kChromiumClass) && !IsEdgeFrame(className, gameWindow_)) return false;
    Rect content;
    if (const WindowHandle chromium = FindChildByClass(gameWindow_, kChromiumContentClass);
        chromium != WindowHandle::None) {
        return windows->WindowRect(chromium, content) &&
               FitContent(*windows, gameWindow_, content, scale_.Px(kContentWidth),
                          scale_.Px(kContentHeight));
    }
    const WindowHandle edge = FindChildByClass(gameWindow_, kEdgeContentClass);
    Rect outer;
    if (edge == WindowHandle::None || !windows->WindowRect(edge, content) ||
        !windows->WindowRect(gameWindow_, outer)) {
        return false;
    }
    // Edge draws its own bar above the content: measure from the home icon beside it.
    const int32_t targetHeight =
        GameSearch.homeIcon.y + outer.top - content.top + scale_.Px(kEdgeHomeToContent);
    return FitContent(*windows, gameWindow_, content, scale_.Px(kContentWidth), targetHeight);
}

Image GameScreen::CaptureWholeWindow() {
    if (!HasGameWindow()) return {};
    CaptureGameWindow();
    return SnapshotBitmap;
}

void GameScreen::CaptureGameWindow(std::span<const Rect> parts) {
    capturedParts_.reset();
    const platform::WindowSystem* windows = platform::Current().windows;
    const platform::ScreenCapture* capture = platform::Current().capture;
    Rect r;
    const Rect before = snapshotRect_;
    snapshotRect_ = Rect{};
    if (windows == nullptr || capture == nullptr || !windows->WindowRect(gameWindow_, r)) {
        SnapshotBitmap = Image{};
        return;
    }
    snapshotRect_ = r;
    // Inclusive, as every capture: the snapshot also holds the screen's column and row just past
    // the window's right and bottom edges, which searches reaching w or h may look at.
    const Rect picture{0, 0, Width(r), Height(r)};
    const bool sameSize = !SnapshotBitmap.Empty() && SameSize(before, r) &&
                          SnapshotBitmap.Width() == Width(r) + 1 &&
                          SnapshotBitmap.Height() == Height(r) + 1;
    if (parts.empty() || !sameSize) {
        SnapshotBitmap = Image{};
        CaptureRect(capture->DesktopWindow(), r.left, r.top, r.right, r.bottom, SnapshotBitmap,
                    false);
        return;
    }
    std::vector<Rect> inPicture;
    for (const Rect& part : parts) inPicture.push_back(Intersection(part, picture));
    std::vector<Rect> taken = DisjointUnion(inPicture);
    std::vector<Rect> onScreen;
    for (const Rect& part : taken) {
        onScreen.push_back(
            {r.left + part.left, r.top + part.top, r.left + part.right, r.top + part.bottom});
    }
    // The other pixels keep an earlier look: nothing the reads of this pass may take.
    if (CaptureScreenRects(capture->DesktopWindow(), {r.left, r.top, r.right, r.bottom}, onScreen,
                           SnapshotBitmap)) {
        capturedParts_ = std::move(taken);
    }
}

SnapshotPartsScope GameScreen::PartsScope() const {
    if (!capturedParts_) return SnapshotPartsScope(std::nullopt);
    return SnapshotPartsScope(std::span<const Rect>(*capturedParts_));
}

void GameScreen::SearchHomeIcon(int32_t windowWidth) {
    const Rect r = HomeIconSearchRect(windowWidth, scale_);
    const ToleranceScope scope(kHomeIconTolerance);
    Point hit;
    GameSearch.HomeIconFound = FindBitmapInWindowTolerant(
        gameWindow_, CachedTemplate(kHomeIconTemplate), hit, r.left, r.top, r.right, r.bottom,
        false, false, kHomeIconMismatchPercent);
    if (GameSearch.HomeIconFound) GameSearch.homeIcon = hit;
}

bool GameScreen::SearchPanelAnchor(const Rect& region, int32_t windowWidth) {
    GameSearch.PanelOnLeft = false;
    Point hit;
    // Only the first template that hits is tested; a failed test does not try the next one.
    if (!SearchTemplates(kYellowBarTemplates, region, kPanelTolerance, hit)) return false;
    GameSearch.lastMatch = hit;
    if (!PassesYellowBarTests(gameWindow_, hit, scale_)) return false;
    GameSearch.PanelOnLeft = hit.x < windowWidth / 3;
    anchor_ = hit;
    ApplyLayout();
    GameSearch.anchorKind = AnchorKind::PanelAnchor;
    return true;
}

bool GameScreen::SearchTableAnchor(const Rect& region) {
    Point hit;
    if (SearchTemplates(std::array{kTablePieceTemplate}, region, kTableAnchorTolerance, hit)) {
        GameSearch.lastMatch = hit;
        anchor_ = hit;
    } else if (SearchTemplates(std::array{kSecondTablePieceTemplate}, region, kTableAnchorTolerance,
                               hit)) {
        GameSearch.lastMatch = hit;
        const Point offset = scale_.Px(kSecondTablePieceOffset);
        anchor_ = {hit.x + offset.x, hit.y + offset.y};
    } else {
        return false;
    }
    ApplyLayout();
    GameSearch.anchorKind = AnchorKind::TableAnchor;
    return true;
}

}  // namespace solvane
