#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "tools/practice-table/noise.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// One decision point: what the screen showed and what the player pressed there (-1 while the
// screen is still waiting).
struct DecisionRecord {
    TableState shown;
    CardFaces cards{};
    int32_t pressed = -1;
};

// A small game behind the practice table. It deals hands from a seed, plays simple opponents,
// shows the buttons a player would see at each decision, advances the streets, ends a game with
// Play Again or the yellow button, and between games now and then asks for OK, a joining
// player's Yes or No, or Start Game. It takes clicks as window points.
class PracticeGame {
  public:
    // Starts the first screen. The window's size and content origin come from frame.
    explicit PracticeGame(uint64_t seed, const Scene& frame = Scene{});

    // The screen now.
    const Scene& CurrentScene() const { return scene_; }
    // The element whose clickable body holds the window point, or -1.
    int32_t ElementAt(Point point) const;
    // Presses the element under the point and moves the game on; -1 (nothing happens) when the
    // point hits no element.
    int32_t Click(Point point);

    // Every decision point so far, the current one last.
    const std::vector<DecisionRecord>& Log() const { return log_; }
    int32_t HandsStarted() const { return handsStarted_; }
    // How many times the end of a game has been shown.
    int32_t GamesEnded() const { return gamesEnded_; }

    // Gives the window a new outer size; the screen keeps its elements and cards and is not a
    // new decision. The size must be one ValidateScene accepts for every kind of screen (see
    // FitWindowSize).
    void SetWindowSize(int32_t width, int32_t height);

  private:
    enum class Street { Preflop, Flop, Turn, River };

    void ShowBetweenGames();
    void StartHand();
    void ShowDecision();
    void ShowGameEnd();
    void Advance();
    void OnPressed(int32_t element);
    void ResetScreen(SceneKind kind);
    void Present();

    PracticeRandom random_;
    Scene frame_;
    Scene scene_;
    std::vector<CardFace> deck_;
    Street street_ = Street::Preflop;
    int32_t opponentsIn_ = 0;
    int32_t handsStarted_ = 0;
    int32_t gamesEnded_ = 0;
    std::vector<DecisionRecord> log_;
};

}  // namespace solvane::practice
