#pragma once
// AStarSolver: how a problem plugs into the A* engine: the goal test, the successors of a node in a
// fixed order, the cost of one step, and the factory of the concrete node type.
#include <vector>

namespace Tarnwick::AStar {

template <typename TState, typename TComparable>
class AStarSolver {
  public:
    virtual ~AStarSolver() = default;
    virtual bool IsEnd(const TComparable& node) = 0;
    virtual std::vector<TState> NextSteps(const TComparable& node) = 0;
    virtual float StepCost(const TComparable& preState, const TState& curState) = 0;
    virtual TComparable BuildComparable(TState current, float initCost, int pathIndex) = 0;
};

}  // namespace Tarnwick::AStar
