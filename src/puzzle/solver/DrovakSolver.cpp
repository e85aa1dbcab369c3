/*
 * Adapts the board's own finish test and pour generator to the interface the A* engine calls.
 */
#include "puzzle/solver/DrovakSolver.h"

#include "puzzle/state/GameHelper.h"

namespace Tarnwick::AStar {

bool DrovakSolver::IsEnd(const DrovakComparable& node) {
    return node.current.IsFinished();
}

std::vector<GameState> DrovakSolver::NextSteps(const DrovakComparable& node) {
    return GameHelper::AvavilablePour(node.current);
}

// With every pour costing 1, a path's cost is its number of pours.
float DrovakSolver::StepCost(const DrovakComparable&, const GameState&) {
    return 1;
}

DrovakComparable DrovakSolver::BuildComparable(GameState current, float initCost, int pathIndex) {
    return DrovakComparable(std::move(current), initCost, pathIndex);
}

}  // namespace Tarnwick::AStar
