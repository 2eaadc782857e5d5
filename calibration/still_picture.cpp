#include "calibration/still_picture.h"

#include <chrono>
#include <thread>

#include "engine/engine_state.h"
#include "table/reader_state.h"
#include "vision/vision_state.h"

namespace solvane {

namespace {

// The picture's window: no service knows it, so every search and read is cut from the snapshot.
constexpr auto kStillWindow = static_cast<platform::WindowHandle>(1);

platform::Services OnlyTemplates(platform::Resources* templates) {
    platform::Services services;
    services.resources = templates;
    return services;
}

using Detector = char (GameScreen::*)();

struct SlotDetector {
    int32_t slot;
    Detector detect;
    bool tableOnly;
};

// In the reader's order: the row marker first, since it moves the action buttons.
constexpr SlotDetector kDetectors[] = {
    {RowLayoutMarker, &GameScreen::DetectRowLayout, true},
    {StartGameButton, &GameScreen::DetectStartGameButton, false},
    {PlayAgainButton, &GameScreen::DetectPlayAgainButton, false},
    {YesButton, &GameScreen::DetectYesButton, false},
    {NoButton, &GameScreen::DetectNoButton, false},
    {YellowButton, &GameScreen::DetectYellowButton, false},
    {OkButton, &GameScreen::DetectOkButton, true},
    {CallButton, &GameScreen::DetectCallButton, true},
    {CheckButton, &GameScreen::DetectCheckButton, true},
    {FoldButton, &GameScreen::DetectFoldButton, true},
    {BetButton, &GameScreen::DetectBetButton, true},
};

}  // namespace

StillPicture::StillPicture(const Image& picture, const DisplayScale& scale,
                           platform::Resources* templates)
    : services_(OnlyTemplates(templates)) {
    ResetReaderState();
    SnapshotBitmap = picture;
    screen_.SetDisplayScale(scale);
}

StillPicture::~StillPicture() {
    ResetReaderState();
}

platform::WindowHandle StillPicture::Window() const {
    return kStillWindow;
}

std::optional<AnchorAt> StillPicture::FindAnchor() {
    if (!screen_.FindGameAreaOnSnapshot(kStillWindow)) return std::nullopt;
    kind_ = GameSearch.anchorKind;
    return AnchorAt{screen_.Anchor(), kind_};
}

void StillPicture::AdoptAnchor(const AnchorAt& anchor) {
    GameSearch.anchorKind = anchor.kind;
    kind_ = anchor.kind;
    screen_.AdoptGameArea(kStillWindow, anchor.point);
    GameSearch.areaFound = true;
}

TableState StillPicture::DetectElements(const TableState& asked) {
    TableState state(kTableStateLength, '.');
    for (const SlotDetector& detector : kDetectors) {
        if (detector.tableOnly && kind_ != AnchorKind::TableAnchor) continue;
        const bool row = detector.slot == RowLayoutMarker;
        if (!row && !IsShown(asked, detector.slot)) continue;
        const char found = (screen_.*detector.detect)();
        if (row && found == 'X') screen_.UseSingleRowLayout();
        if (IsShown(asked, detector.slot)) state[static_cast<size_t>(detector.slot)] = found;
    }
    return state;
}

std::string StillPicture::ReadCards() {
    if (kind_ != AnchorKind::TableAnchor) return {};
    screen_.ReadCards();
    return CardsText(TableCards);
}

TableState StillPicture::ReadTable() {
    return screen_.ReadElements();
}

Advice StillPicture::Advise(const TableState& state) {
    const Advice advice = engine_.Advise(state);
    // A worker the advice started must not outlive the templates it may read.
    for (int i = 0; i < 1000 && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return advice;
}

std::string CardsText(const CardList& cards) {
    std::string text;
    for (const card& c : cards) {
        if (!text.empty()) text += ' ';
        text += c.rank;
        text += c.suit;
    }
    return text;
}

}  // namespace solvane
