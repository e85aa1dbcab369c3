#pragma once
// Command: a reversible pour on a GameState, so a search can step forward and back on one board.
#include "puzzle/state/GameState.h"

namespace Tarnwick::AStar {

class Command {
  public:
    int from = 0;
    int to = 0;
    int num = 0;

    Command(int from, int to, int num) : from(from), to(to), num(num) {}

    void Do(GameState& state) const { state.DoPour(from, to, num); }
    // Exactly reverses Do on the board Do produced.
    void Undo(GameState& state) const { state.DoPour(to, from, num); }
};

}  // namespace Tarnwick::AStar
