#include "tools/practice-table/random_scene.h"

#include <array>
#include <string_view>
#include <utility>

namespace solvane::practice {

namespace {

struct ContentSize {
    int32_t width;
    int32_t height;
};

// Mostly the size the reader asks the browser for, sometimes one it has yet to fix.
constexpr std::array<ContentSize, 8> kContentSizes{{
    {848, 600},
    {848, 600},
    {848, 600},
    {848, 590},
    {858, 600},
    {900, 640},
    {1024, 700},
    {840, 610},
}};

// Noise the reader's tolerances absorb: the yellow button's dark-label test allows only 5.
constexpr int32_t kMaxNoise = 20;
constexpr int32_t kMaxNoiseWithLabel = 5;

void Show(Scene& scene, int32_t slot) {
    scene.shown[static_cast<size_t>(slot)] = 'X';
}

void ChooseWindow(Scene& scene, PracticeRandom& random) {
    const ContentSize size = kContentSizes[static_cast<size_t>(random.Below(kContentSizes.size()))];
    scene.contentOrigin = {kFrameWidth, 104 + 4 * random.Below(5)};
    scene.windowWidth = scene.contentOrigin.x + size.width + kFrameWidth;
    scene.windowHeight = scene.contentOrigin.y + size.height + kFrameWidth;
}

void ChooseStyles(Scene& scene, PracticeRandom& random) {
    scene.betColouring = random.Chance(50) ? BetColouring::Teal : BetColouring::Brown;
    scene.betHighlighted = random.Chance(25);
    scene.callStyle = random.Chance(50) ? CallStyle::Brown : CallStyle::LightBrown;
    scene.checkHighlighted = random.Chance(25);
    scene.foldHighlighted = random.Chance(25);
    scene.markerShade = random.Chance(50) ? MarkerShade::Cream : MarkerShade::Dark;
    constexpr std::array<YellowShade, 3> kShades{YellowShade::Gold, YellowShade::Pale,
                                                 YellowShade::Lemon};
    scene.yellowShade = kShades[static_cast<size_t>(random.Below(3))];
}

// The buttons of a decision: facing a bet Call, Fold and Bet; otherwise Check, Bet and Fold.
// Now and then one is missing, as when the player cannot raise.
void ChooseActions(Scene& scene, PracticeRandom& random) {
    if (random.Chance(25)) Show(scene, RowLayoutMarker);
    if (random.Chance(30)) return;
    std::array<int32_t, 3> buttons{random.Chance(50) ? CallButton : CheckButton, BetButton,
                                   FoldButton};
    const int32_t missing = random.Chance(15) ? random.Below(3) : -1;
    for (int32_t i = 0; i < 3; ++i) {
        if (i != missing) Show(scene, buttons[static_cast<size_t>(i)]);
    }
}

// One dialog or none; the join dialog sometimes with only one of its buttons in view.
void ChooseDialog(Scene& scene, PracticeRandom& random, bool okAllowed) {
    const int32_t pick = random.Below(okAllowed ? 5 : 4);
    switch (pick) {
        case 0:
            Show(scene, PlayAgainButton);
            break;
        case 1:
            Show(scene, StartGameButton);
            break;
        case 2: {
            const int32_t which = random.Below(10);
            if (which != 9) Show(scene, YesButton);
            if (which != 8) Show(scene, NoButton);
            break;
        }
        case 3:
            if (okAllowed) Show(scene, OkButton);
            break;
        default:
            break;
    }
}

void DealCards(Scene& scene, PracticeRandom& random) {
    const std::vector<CardFace> deck = ShuffledDeck(random);
    const bool holeCards = random.Chance(85);
    constexpr std::array<int32_t, 5> kBoardCounts{0, 3, 4, 5, 5};
    const int32_t board = kBoardCounts[static_cast<size_t>(random.Below(5))];
    for (int32_t place = 0; place < kTableCardCount; ++place) {
        const bool dealt = place < 2 ? holeCards : place - 2 < board;
        scene.cards[static_cast<size_t>(place)] =
            dealt ? deck[static_cast<size_t>(place)] : CardFace{};
    }
}

void ChooseNoise(Scene& scene, PracticeRandom& random, uint64_t seed) {
    scene.noiseSeed = static_cast<uint32_t>(seed);
    if (random.Chance(70)) return;
    const int32_t limit = Shows(scene, YellowButton) ? kMaxNoiseWithLabel : kMaxNoise;
    scene.noise = 1 + random.Below(limit);
}

}  // namespace

std::vector<CardFace> ShuffledDeck(PracticeRandom& random) {
    constexpr std::string_view kRanks = "23456789tjqka";
    constexpr std::string_view kSuits = "hcds";
    std::vector<CardFace> deck;
    for (char suit : kSuits) {
        for (char rank : kRanks) deck.push_back({rank, suit});
    }
    for (size_t i = deck.size() - 1; i > 0; --i) {
        const size_t j = static_cast<size_t>(random.Below(static_cast<int32_t>(i + 1)));
        std::swap(deck[i], deck[j]);
    }
    return deck;
}

Scene RandomScene(uint64_t seed) {
    PracticeRandom random(seed ^ 0x5EEDull);
    Scene scene;
    ChooseWindow(scene, random);
    ChooseStyles(scene, random);
    const int32_t kindRoll = random.Below(100);
    if (kindRoll < 12) {
        scene.kind = SceneKind::NoGame;
        scene.noGameView = random.Chance(50) ? NoGameView::Desktop : NoGameView::Document;
    } else if (kindRoll < 27) {
        scene.kind = SceneKind::Panel;
        Show(scene, YellowButton);
        if (random.Chance(60)) ChooseDialog(scene, random, false);
    } else {
        scene.kind = SceneKind::Table;
        scene.hide157 = random.Chance(15);
        scene.opponents = random.Below(5);
        ChooseActions(scene, random);
        if (random.Chance(30)) ChooseDialog(scene, random, true);
        if (random.Chance(20)) Show(scene, YellowButton);
        DealCards(scene, random);
    }
    ChooseNoise(scene, random, seed);
    return scene;
}

}  // namespace solvane::practice
