#include "calibration/teach_session.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "calibration/glyph_file_scope.h"
#include "calibration/place_picture.h"
#include "calibration/set_read_back.h"
#include "calibration/template_calibration.h"
#include "calibration/template_set.h"
#include "settings/settings.h"
#include "table/calibration_files.h"
#include "table/detector_catalog.h"
#include "table/element_layout.h"
#include "table/template_cache.h"
#include "table/template_places.h"
#include "vision/glyph_art.h"
#include "vision/glyph_table.h"
#include "vision/text_recog.h"

namespace solvane {

namespace {

constexpr std::string_view kRanks = "23456789tjqka";
constexpr std::string_view kSuits = "hcds";

TableState NothingShown() {
    return TableState(kTableStateLength, '.');
}

CardLabels NoCards() {
    CardLabels cards;
    cards.fill("..");
    return cards;
}

std::string CardPlaceName(int32_t place) {
    return "card " + std::to_string(place) + (IsHoleCardPlace(place) ? " (hole)" : " (board)");
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::string RankName(char rank) {
    constexpr const char* kNames[] = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                      "nine", "ten",   "jack", "queen", "king", "ace"};
    return kNames[kRanks.find(rank)];
}

std::string SuitName(char suit) {
    constexpr const char* kNames[] = {"heart", "club", "diamond", "spade"};
    return kNames[kSuits.find(suit)];
}

std::string Article(const std::string& word) {
    return (word[0] == 'a' || word[0] == 'e') ? "an " + word : "a " + word;
}

// The glyphs of a glyph file by set; empty when there is none or it cannot be read.
std::vector<GlyphSetArt> GlyphSetsOf(const std::filesystem::path& file) {
    std::vector<GlyphSetArt> sets;
    std::error_code missing;
    if (file.empty() || !std::filesystem::exists(file, missing)) return sets;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseGlyphSets(text.str(), sets, error)) sets.clear();
    return sets;
}

template <typename Fits>
bool HasGlyph(const std::vector<GlyphSetArt>& sets, int32_t set, char character, Fits fits) {
    for (const GlyphSetArt& glyphs : sets) {
        if (glyphs.id != set) continue;
        for (const GlyphArt& glyph : glyphs.glyphs) {
            if (glyph.character == character && fits(glyph)) return true;
        }
    }
    return false;
}

// The elements a read looks for: the settings choose among the dialog buttons, and around a
// panel anchor only the panel's elements are read.
TableState ElementsLookedFor(const SettingsValues& settings, AnchorKind kind) {
    TableState state = NothingShown();
    const auto lookFor = [&](int32_t slot) { state[static_cast<size_t>(slot)] = 'X'; };
    if (settings.MissingPlayer) lookFor(StartGameButton);
    if (settings.AlwaysPlayAgain) lookFor(PlayAgainButton);
    lookFor(settings.JoiningPlayer ? YesButton : NoButton);
    lookFor(YellowButton);
    if (kind != AnchorKind::TableAnchor) return state;
    for (const int32_t slot :
         {OkButton, BetButton, CallButton, CheckButton, FoldButton, RowLayoutMarker}) {
        lookFor(slot);
    }
    return state;
}

TeachProgressItem TemplateItem(int32_t id, const std::filesystem::path& folder) {
    TeachProgressItem item;
    item.kind = TeachProgressItem::Kind::Template;
    item.templateId = id;
    const std::string description = TemplateDescription(id);
    item.name = std::to_string(id) + " " + description.substr(0, description.find(':'));
    std::error_code error;
    item.seen = id == kHomeIconTemplate ||
                std::filesystem::exists(folder / (std::to_string(id) + ".bmp"), error);
    if (!item.seen) item.situation = description.substr(description.find(": ") + 2);
    return item;
}

// A template line of AddToSet: the id and what it shows.
std::string TemplateLine(const std::string& look, int32_t id) {
    const std::string description = TemplateDescription(id);
    return look + " " + description.substr(0, description.find(':'));
}

}  // namespace

TeachSession::TeachSession(TeachFiles files, platform::Resources& builtIn)
    : files_(std::move(files)), builtIn_(builtIn), shown_(NothingShown()), cards_(NoCards()) {}

TeachSession::~TeachSession() = default;

void TeachSession::SetPicture(Image shot, const DisplayScale& scale) {
    picture_ = std::move(shot);
    scale_ = scale;
    found_ = SearchAnchor();
    anchor_ = found_;
    shown_ = NothingShown();
    cards_ = NoCards();
}

std::optional<AnchorAt> TeachSession::SearchAnchor() {
    if (picture_.Empty()) return std::nullopt;
    TemplateSet set(files_.templateFolder, &builtIn_, scale_);
    std::optional<AnchorAt> found;
    {
        StillPicture still(picture_, scale_, set.Resources());
        found = still.FindAnchor();
    }
    // The reader takes the yellow bar first; on a table the table's own anchor shows more.
    if (found && found->kind == AnchorKind::PanelAnchor && set.Resources() != nullptr) {
        if (const auto table =
                TableAnchorFromYellowBar(picture_, found->point, *set.Resources(), scale_)) {
            found = AnchorAt{*table, AnchorKind::TableAnchor};
        }
    }
    return found;
}

bool TeachSession::SetAnchor(Point point, AnchorKind kind) {
    if (!picture_.Contains(point.x, point.y)) return false;
    anchor_ = AnchorAt{point, kind};
    return true;
}

bool TeachSession::Nudge(int32_t dx, int32_t dy) {
    if (!anchor_) return false;
    return SetAnchor({anchor_->point.x + dx, anchor_->point.y + dy}, anchor_->kind);
}

std::vector<TeachPlace> TeachSession::Places() const {
    std::vector<TeachPlace> places;
    if (!anchor_) return places;
    const Point anchor = anchor_->point;
    const bool table = anchor_->kind == AnchorKind::TableAnchor;
    const auto templatePlaces =
        table ? TableTemplatePlaces(IsShown(shown_, RowLayoutMarker)) : PanelTemplatePlaces();
    for (const TemplatePlace& place : templatePlaces) {
        const int32_t id = place.ids.front();
        const Point offset = scale_.Px(place.centre);
        const Point centre{anchor.x + offset.x, anchor.y + offset.y};
        places.push_back({TeachPlace::Kind::Element, place.slot, id, std::string(place.element),
                          TemplatePictureRect(id, centre, scale_),
                          IsPlainPicture(CutPlacePicture(picture_, id, centre, scale_))});
    }
    if (!table) return places;
    for (int32_t card = 0; card < kCardPlaceCount; ++card) {
        const Rect box =
            Union(RankGlyphBox(card).At(anchor, scale_), SuitGlyphBox(card).At(anchor, scale_));
        places.push_back({TeachPlace::Kind::Card, card, 0, CardPlaceName(card), box,
                          IsPlainArea(picture_, box)});
    }
    return places;
}

void TeachSession::SetShown(const TableState& shown) {
    shown_ = shown;
}

void TeachSession::SetCards(const CardLabels& cards) {
    cards_ = cards;
}

bool TeachSession::SetCards(std::string_view text, std::string& error) {
    CardLabels cards;
    if (!ParseCardLabels(text, cards, error)) return false;
    cards_ = cards;
    return true;
}

std::vector<TeachLine> TeachSession::AddToSet() {
    std::vector<TeachLine> lines;
    if (picture_.Empty() || !anchor_) return lines;
    const std::filesystem::path& folder = files_.templateFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::optional<DisplayScale> folderScale = TemplateFolderScale(folder);
    FolderOverResources existing(folder, nullptr);
    if (!folderScale || (existing.FolderTemplateCount() > 0 && !(*folderScale == scale_))) {
        lines.push_back({TeachLine::Kind::Refused,
                         folder.string() + " holds pictures cut at another scale than this " +
                             scale_.Name() + " picture: teach this scale into a new folder"});
        return lines;
    }
    CutTemplates(lines);
    if (!WriteTemplateFolderScale(folder, scale_)) {
        lines.push_back({TeachLine::Kind::Refused,
                         "cannot write " + folder.string() + "/" + kTemplateScaleFile});
    }
    CutGlyphs(lines);
    ReadBack(lines);
    return lines;
}

void TeachSession::CutTemplates(std::vector<TeachLine>& lines) {
    const TemplateCalibration result = CalibrateTemplates(picture_, anchor_->point, anchor_->kind,
                                                          shown_, files_.templateFolder, scale_);
    for (const int32_t id : result.cut) {
        lines.push_back({TeachLine::Kind::Cut, TemplateLine(std::to_string(id), id)});
    }
    for (const std::string& look : result.furtherLooks) {
        const int32_t id = std::stoi(look.substr(0, look.find('-')));
        lines.push_back({TeachLine::Kind::Cut, TemplateLine(look, id) + ", a further look"});
    }
    for (const int32_t id : result.known) {
        lines.push_back({TeachLine::Kind::Known, TemplateLine(std::to_string(id), id)});
    }
    for (const std::string& problem : result.problems) {
        lines.push_back({TeachLine::Kind::Refused, problem});
    }
}

void TeachSession::CutGlyphs(std::vector<TeachLine>& lines) {
    const bool anyCard = std::any_of(cards_.begin(), cards_.end(),
                                     [](const std::string& card) { return card != ".."; });
    if (anchor_->kind != AnchorKind::TableAnchor || !anyCard) return;
    std::vector<std::string> problems;
    const std::vector<LabelledGlyph> glyphs =
        CutShotGlyphs(picture_, anchor_->point, scale_, cards_, problems);
    const GlyphFileUpdate update = AddGlyphsToFile(files_.glyphFile, glyphs, scale_, problems);
    if (!update.error.empty()) {
        lines.push_back({TeachLine::Kind::Refused, update.error});
        return;
    }
    if (update.added > 0) {
        lines.push_back({TeachLine::Kind::Cut, std::to_string(update.added) + " glyphs"});
    }
    if (update.known > 0) {
        lines.push_back({TeachLine::Kind::Known, std::to_string(update.known) + " glyphs"});
    }
    for (const std::string& problem : problems) {
        lines.push_back({TeachLine::Kind::Refused, problem});
    }
}

void TeachSession::ReadBack(std::vector<TeachLine>& lines) {
    TemplateSet set(files_.templateFolder, &builtIn_, scale_);
    const SetReadBack elements =
        ReadBackWithSet(picture_, *anchor_, shown_, set.Resources(), scale_);
    for (const std::string& line : elements.Lines(*anchor_)) {
        lines.push_back({TeachLine::Kind::Missing, line});
    }
    for (const std::string& line :
         ReadBackCards(picture_, *anchor_, cards_, files_.glyphFile, scale_)) {
        lines.push_back({TeachLine::Kind::Missing, line});
    }
}

std::vector<TeachProgressItem> TeachSession::Progress() const {
    std::vector<TeachProgressItem> items;
    for (const int32_t id : ReaderTemplateIds()) {
        items.push_back(TemplateItem(id, files_.templateFolder));
    }
    const std::vector<GlyphSetArt> sets = GlyphSetsOf(files_.glyphFile);
    for (const char rank : kRanks) {
        TeachProgressItem item;
        item.kind = TeachProgressItem::Kind::Glyph;
        item.character = rank;
        item.name = std::string("rank ") + rank;
        item.seen = HasGlyph(sets, GLYPHSET_RANK, rank, [](const GlyphArt&) { return true; });
        if (!item.seen) item.situation = Article(RankName(rank)) + " in your hand or on the board";
        items.push_back(item);
    }
    // A hole card's suit fits the hole suit box; the board's print is larger.
    const AnchorOffsets holeBox = SuitGlyphBox(0);
    const int32_t holeBoxHeight = scale_.Px(holeBox.bottom - holeBox.top + 1);
    for (const bool hole : {true, false}) {
        for (const char suit : kSuits) {
            TeachProgressItem item;
            item.kind = TeachProgressItem::Kind::Glyph;
            item.character = suit;
            item.holeSize = hole;
            item.name = std::string("suit ") + suit + (hole ? " (hole cards)" : " (board)");
            item.seen = HasGlyph(sets, GLYPHSET_SUIT, suit, [&](const GlyphArt& glyph) {
                return (static_cast<int32_t>(glyph.rows.size()) <= holeBoxHeight) == hole;
            });
            if (!item.seen) {
                item.situation =
                    Article(SuitName(suit)) + (hole ? " in your hand" : " on the board");
            }
            items.push_back(item);
        }
    }
    return items;
}

TeachCheck TeachSession::Check() {
    TeachCheck check;
    if (picture_.Empty()) return check;
    TemplateSet set(files_.templateFolder, &builtIn_, scale_);
    const GlyphFileScope glyphs(files_.glyphFile, scale_);
    StillPicture still(picture_, scale_, set.Resources());
    const std::optional<AnchorAt> found = still.FindAnchor();
    if (!found) {
        check.differences.push_back("the set does not find the game on this picture");
        return check;
    }
    check.areaFound = true;
    check.anchor = *found;
    check.state = still.ReadTable();
    check.cards = CardsText(TableCards);
    check.advice = still.Advise(check.state);
    const TableState lookedFor = ElementsLookedFor(Settings, found->kind);
    for (int32_t slot = 0; slot < kTableStateLength; ++slot) {
        if (!IsShown(lookedFor, slot) || IsShown(shown_, slot) == IsShown(check.state, slot)) {
            continue;
        }
        const std::string name = ElementName(slot);
        check.differences.push_back(IsShown(shown_, slot) ? name + " ticked, not read"
                                                          : name + " read, not ticked");
    }
    if (found->kind == AnchorKind::TableAnchor) {
        for (size_t place = 0; place < cards_.size(); ++place) {
            const std::string read = check.cards.substr(place * 3, 2);
            if (read == cards_[place]) continue;
            check.differences.push_back(CardPlaceName(static_cast<int32_t>(place)) + ": read " +
                                        read + ", typed " + cards_[place]);
        }
    }
    check.agrees = check.differences.empty();
    return check;
}

}  // namespace solvane
