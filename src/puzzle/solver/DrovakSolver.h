#pragma once
// DrovakSolver: plugs the bottle puzzle into the A* engine: a step is one whole-run pour, every step
// costs 1, and the goal is a board of empty and full one-colour bottles.
#include "puzzle/astar/AStarSolver.h"
#include "puzzle/solver/DrovakComparable.h"

namespace Tarnwick::AStar {

class DrovakSolver : public AStarSolver<GameState, DrovakComparable> {
  public:
    bool IsEnd(const DrovakComparable& node) override;
    std::vector<GameState> NextSteps(const DrovakComparable& node) override;
    float StepCost(const DrovakComparable& preState, const GameState& curState) override;
    DrovakComparable BuildComparable(GameState current, float initCost, int pathIndex) override;
};

}  // namespace Tarnwick::AStar
