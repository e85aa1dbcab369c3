#pragma once
// AStarResult: what a search found: the states from start to goal (both included), the step count,
// the goal's cost and how many passes the search loop made. A failed search has an empty path, -1 steps
// and the largest finite float as cost.
#include <limits>
#include <vector>

namespace Tarnwick::AStar {

template <typename TState>
struct AStarResult {
    bool Success = false;
    std::vector<TState> Path;
    int StepCount = -1;
    float TotalCost = std::numeric_limits<float>::max();
    int UseLoop = 0;
};

}  // namespace Tarnwick::AStar
