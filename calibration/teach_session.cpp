#include "calibration/teach_session.h"

#include <utility>

namespace solvane {

namespace {

TableState NothingShown() {
    return TableState(kTableStateLength, '.');
}

CardLabels NoCards() {
    CardLabels cards;
    cards.fill("..");
    return cards;
}

}  // namespace

TeachSession::TeachSession(TeachFiles files, platform::Resources& builtIn)
    : files_(std::move(files)), builtIn_(builtIn), shown_(NothingShown()), cards_(NoCards()) {}

TeachSession::~TeachSession() = default;

void TeachSession::SetPicture(Image shot, const DisplayScale& scale) {
    picture_ = std::move(shot);
    scale_ = scale;
    found_.reset();
    anchor_ = found_;
    shown_ = NothingShown();
    cards_ = NoCards();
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
    return {};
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
    return {};
}

std::vector<TeachProgressItem> TeachSession::Progress() const {
    return {};
}

TeachCheck TeachSession::Check() {
    return {};
}

}  // namespace solvane
