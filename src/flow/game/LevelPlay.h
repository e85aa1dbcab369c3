#pragma once
// LevelPlay: the level being played. It owns the board model, the move stack and the daily challenge's
// limits, and it is where a tap on a bottle goes (Tap): it lifts the bottle, or commits the pour in
// the model, decides at once whether the board is solved, and tells the bottles on screen to show
// it. The bottles report each pouring bottle back in place (PourBack); the owner (the level play
// controller) starts the countdown, updates the move text, pulses a prop on a stuck board, and
// opens the end screen once the bottles are at rest.
#include <vector>

#include "board/pipes/IBoardPlay.h"
#include "puzzle/board/BoardModel.h"
#include "puzzle/state/Move.h"

struct LevelData;

namespace Tarnwick::Flow {

class IPlayBoard;

class LevelPlay final : public Board::IBoardPlay {
  public:
    // What the level play tells its owner.
    class Owner {
      public:
        virtual ~Owner() = default;
        // A pour was committed and pushed on the move stack.
        virtual void PourStarted() = 0;
        // A pouring bottle is back in place; `stuck`: no whole run fits anywhere now.
        virtual void PourBack(bool stuck) = 0;
        // The pour just committed solved the board.
        virtual void Solved() = 0;
        // The daily challenge's solution replay runs.
        virtual bool Replaying() const { return false; }
    };

    Puzzle::BoardModel model;
    // The pours of this level for undo; the back is the last pour.
    std::vector<Move> moveStack;
    // The daily challenge's limits: taps are ignored while the stack holds MaxMove pours; MoveLeft
    // drops as each pour's bottle is back.
    bool daily = false;
    int MaxMove = 0;
    int MoveLeft = 0;
    int TimeLeft = 0;

    // The bottles on screen and the owner; either may be null (nothing is shown, nobody is told).
    void Attach(IPlayBoard* view, Owner* owner);
    // The model from the level's board (the saved board when one was restored into it); the move
    // stack is left as it is.
    void Load(const LevelData& level);
    // The extra bottle, in the model and on screen.
    void AddEmptyBottle();
    // Reverses the last pour of the stack, in the model and on screen; false when there is none.
    bool PopMove();
    bool Solved() const { return model.IsSolved(); }

    // IBoardPlay.
    void Tap(int bottle) override;
    void PourBack(int from, int to) override;
    bool Replaying() const override { return daily && owner_ != nullptr && owner_->Replaying(); }

  private:
    // The lifted bottle `from` onto `to`: false when the rule refuses it.
    bool TryPour(int from, int to);
    void ShowUndo(const Move& move);

    IPlayBoard* view_ = nullptr;
    Owner* owner_ = nullptr;
};

}  // namespace Tarnwick::Flow
