#include "table/template_places.h"

#include "engine/table_state.h"
#include "table/detector_catalog.h"

namespace solvane {

namespace {

struct TemplateSizeEntry {
    int32_t id;
    PictureSize size;
};

constexpr TemplateSizeEntry kTemplateSizes[] = {
    {157, {15, 15}}, {166, {19, 12}}, {167, {29, 12}}, {168, {29, 12}}, {169, {38, 13}},
    {170, {38, 13}}, {171, {30, 14}}, {172, {27, 13}}, {173, {25, 13}}, {174, {25, 13}},
    {175, {28, 14}}, {176, {28, 14}}, {177, {14, 9}},  {178, {14, 9}},  {179, {24, 18}},
    {180, {27, 17}}, {181, {59, 10}}, {182, {65, 13}}, {183, {18, 15}}, {988, {23, 23}},
    {996, {7, 25}},  {997, {6, 25}},  {998, {7, 23}},
};

constexpr int32_t kTablePiece[] = {kTablePieceTemplate};
constexpr int32_t kSecondTablePiece[] = {kSecondTablePieceTemplate};

// Each place's templates come from the reader's own detector lists, so a template a detector
// searches for is one calibration fills.
std::span<const int32_t> IdsOf(int32_t slot) {
    return DetectorFor(slot).templates;
}

constexpr std::string_view kTableSituation = "any table: the artwork around the anchor";
constexpr std::string_view kOkSituation = "the OK dialog at the end of a hand";
constexpr std::string_view kJoinSituation = "the dialog asking whether a player may join";
constexpr std::string_view kPlayAgainSituation = "the dialog after a game: Play Again";
constexpr std::string_view kStartSituation = "the dialog before a game: Start Game";
constexpr std::string_view kYellowSituation =
    "the yellow button at the end of a game (on the table, or on the lobby panel)";
constexpr std::string_view kBetSituation = "your turn, with Bet";
constexpr std::string_view kCallSituation = "your turn facing a bet, with Call";
constexpr std::string_view kCheckSituation = "your turn with nothing to call, with Check";
constexpr std::string_view kFoldSituation = "your turn, with Fold";
constexpr std::string_view kRowSituation =
    "your turn with the buttons in one row: the row marker left of Fold";

// The dialogs hang from the anchor of either kind at the same offsets.
TemplatePlace Dialog(int32_t slot, std::string_view name, Point centre,
                     std::string_view situation) {
    return {slot, name, IdsOf(slot), centre, situation};
}

const TemplatePlace kTwoRowPlaces[] = {
    {kTableArtworkSlot, "table", kTablePiece, {0, 0}, kTableSituation},
    {kTableArtworkSlot, "table", kSecondTablePiece, {-508, -22}, kTableSituation},
    {YellowButton, "yellow", IdsOf(YellowButton), {60, -40}, kYellowSituation},
    Dialog(OkButton, "ok", {-236, 4}, kOkSituation),
    Dialog(YesButton, "yes", {-260, 2}, kJoinSituation),
    Dialog(NoButton, "no", {-180, 2}, kJoinSituation),
    Dialog(PlayAgainButton, "play-again", {-220, 2}, kPlayAgainSituation),
    Dialog(StartGameButton, "start-game", {-220, 2}, kStartSituation),
    {BetButton, "bet", IdsOf(BetButton), {-17, 47}, kBetSituation},
    {CallButton, "call", IdsOf(CallButton), {-122, 55}, kCallSituation},
    {CheckButton, "check", IdsOf(CheckButton), {-122, 55}, kCheckSituation},
    {FoldButton, "fold", IdsOf(FoldButton), {-122, 103}, kFoldSituation},
};

const TemplatePlace kSingleRowPlaces[] = {
    kTwoRowPlaces[0],
    kTwoRowPlaces[1],
    kTwoRowPlaces[2],
    kTwoRowPlaces[3],
    kTwoRowPlaces[4],
    kTwoRowPlaces[5],
    kTwoRowPlaces[6],
    kTwoRowPlaces[7],
    {BetButton, "bet", IdsOf(BetButton), {1, 60}, kBetSituation},
    {CallButton, "call", IdsOf(CallButton), {-75, 60}, kCallSituation},
    {CheckButton, "check", IdsOf(CheckButton), {-75, 60}, kCheckSituation},
    {FoldButton, "fold", IdsOf(FoldButton), {-140, 60}, kFoldSituation},
    {RowLayoutMarker, "row", IdsOf(RowLayoutMarker), {-171, 92}, kRowSituation},
};

const TemplatePlace kPanelPlaces[] = {
    {YellowButton, "yellow", IdsOf(YellowButton), {0, 0}, kYellowSituation},
    kTwoRowPlaces[4],
    kTwoRowPlaces[5],
    kTwoRowPlaces[6],
    kTwoRowPlaces[7],
};

}  // namespace

std::span<const TemplatePlace> TableTemplatePlaces(bool singleRow) {
    if (singleRow) return kSingleRowPlaces;
    return kTwoRowPlaces;
}

std::span<const TemplatePlace> PanelTemplatePlaces() {
    return kPanelPlaces;
}

const TemplatePlace* FindTemplatePlace(std::string_view element) {
    for (const TemplatePlace& place : kSingleRowPlaces) {
        if (place.element == element) return &place;
    }
    return nullptr;
}

PictureSize TemplateSize(int32_t id) {
    for (const TemplateSizeEntry& entry : kTemplateSizes) {
        if (entry.id == id) return entry.size;
    }
    return {};
}

Rect TemplatePictureRect(int32_t id, Point centre, const DisplayScale& scale) {
    const PictureSize size = TemplateSize(id);
    const int32_t width = scale.Px(size.width);
    const int32_t height = scale.Px(size.height);
    const int32_t left = centre.x - width / 2;
    const int32_t top = centre.y - height / 2;
    return {left, top, left + width - 1, top + height - 1};
}

}  // namespace solvane
