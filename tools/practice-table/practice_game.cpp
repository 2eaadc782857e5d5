#include "tools/practice-table/practice_game.h"

#include <array>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/random_scene.h"

namespace solvane::practice {

PracticeGame::PracticeGame(uint64_t seed, const Scene& frame)
    : random_(seed ^ 0x6A3Eull), frame_(frame) {
    if (random_.Chance(30)) {
        ShowBetweenGames();
    } else {
        StartHand();
    }
}

int32_t PracticeGame::ElementAt(Point point) const {
    return ElementAtPoint(scene_, point);
}

int32_t PracticeGame::Click(Point point) {
    const int32_t element = ElementAt(point);
    if (element < 0) return -1;
    if (!log_.empty()) log_.back().pressed = element;
    OnPressed(element);
    return element;
}

void PracticeGame::SetWindowSize(int32_t width, int32_t height) {
    frame_.windowWidth = width;
    frame_.windowHeight = height;
    scene_.windowWidth = width;
    scene_.windowHeight = height;
}

void PracticeGame::ResetScreen(SceneKind kind) {
    scene_ = frame_;
    scene_.kind = kind;
    scene_.shown = TableState(kTableStateLength, '.');
    scene_.noise = 0;
    scene_.cards = CardFaces{};
}

void PracticeGame::Present() {
    DecisionRecord record;
    record.shown = ShownState(scene_);
    record.cards = scene_.cards;
    log_.push_back(record);
}

// A dialog before the next game: OK after a hand, a player asking to join, or seats to fill.
void PracticeGame::ShowBetweenGames() {
    ResetScreen(SceneKind::Table);
    const int32_t roll = random_.Below(3);
    if (roll == 0) {
        scene_.shown[OkButton] = 'X';
    } else if (roll == 1) {
        scene_.shown[YesButton] = 'X';
        scene_.shown[NoButton] = 'X';
    } else {
        scene_.shown[StartGameButton] = 'X';
    }
    scene_.opponents = 1 + random_.Below(4);
    Present();
}

void PracticeGame::StartHand() {
    ++handsStarted_;
    deck_ = ShuffledDeck(random_);
    street_ = Street::Preflop;
    opponentsIn_ = 1 + random_.Below(4);
    ShowDecision();
}

// The player's turn: facing a bet Call, Fold and Bet; otherwise Check, Bet and Fold.
void PracticeGame::ShowDecision() {
    ResetScreen(SceneKind::Table);
    scene_.opponents = opponentsIn_;
    scene_.cards[0] = deck_[0];
    scene_.cards[1] = deck_[1];
    const int32_t boardCards = street_ == Street::Preflop ? 0
                               : street_ == Street::Flop  ? 3
                               : street_ == Street::Turn  ? 4
                                                          : 5;
    for (int32_t i = 0; i < boardCards; ++i) {
        scene_.cards[static_cast<size_t>(2 + i)] = deck_[static_cast<size_t>(2 + i)];
    }
    const bool facingBet = random_.Chance(40);
    scene_.shown[facingBet ? CallButton : CheckButton] = 'X';
    scene_.shown[BetButton] = 'X';
    scene_.shown[FoldButton] = 'X';
    if (random_.Chance(20)) scene_.shown[RowLayoutMarker] = 'X';
    scene_.betColouring = random_.Chance(50) ? BetColouring::Teal : BetColouring::Brown;
    scene_.betHighlighted = random_.Chance(20);
    scene_.callStyle = random_.Chance(50) ? CallStyle::Brown : CallStyle::LightBrown;
    scene_.checkHighlighted = random_.Chance(20);
    scene_.foldHighlighted = random_.Chance(20);
    scene_.markerShade = random_.Chance(50) ? MarkerShade::Cream : MarkerShade::Dark;
    Present();
}

// The end of a game: the table with Play Again or the yellow button, or the panel.
void PracticeGame::ShowGameEnd() {
    ++gamesEnded_;
    const CardFaces lastCards = scene_.cards;
    const int32_t roll = random_.Below(100);
    constexpr std::array<YellowShade, 3> kShades{YellowShade::Gold, YellowShade::Pale,
                                                 YellowShade::Lemon};
    scene_.yellowShade = kShades[static_cast<size_t>(random_.Below(3))];
    if (roll < 25) {
        ResetScreen(SceneKind::Panel);
        scene_.shown[YellowButton] = 'X';
    } else {
        ResetScreen(SceneKind::Table);
        scene_.opponents = opponentsIn_;
        scene_.cards = lastCards;
        scene_.shown[roll < 65 ? PlayAgainButton : YellowButton] = 'X';
    }
    Present();
}

void PracticeGame::Advance() {
    switch (street_) {
        case Street::Preflop:
            street_ = Street::Flop;
            break;
        case Street::Flop:
            street_ = Street::Turn;
            break;
        case Street::Turn:
            street_ = Street::River;
            break;
        case Street::River:
            ShowGameEnd();
            return;
    }
    // Opponents drop out now and then; with nobody left the player takes the pot.
    if (random_.Chance(15)) --opponentsIn_;
    if (opponentsIn_ <= 0) {
        ShowGameEnd();
        return;
    }
    ShowDecision();
}

void PracticeGame::OnPressed(int32_t element) {
    switch (element) {
        case FoldButton:
            ShowGameEnd();
            return;
        case CallButton:
        case CheckButton:
            Advance();
            return;
        case BetButton:
            // Each opponent calls the bet or folds.
            for (int32_t i = opponentsIn_; i > 0; --i) {
                if (random_.Chance(35)) --opponentsIn_;
            }
            if (opponentsIn_ <= 0) {
                ShowGameEnd();
                return;
            }
            Advance();
            return;
        case PlayAgainButton:
        case YellowButton:
            if (random_.Chance(35)) {
                ShowBetweenGames();
            } else {
                StartHand();
            }
            return;
        default:
            StartHand();
            return;
    }
}

}  // namespace solvane::practice
