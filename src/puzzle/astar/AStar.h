#pragma once
// AStar: the generic best-first search. The open set is a Heap with an index map, the closed set a hash
// set of expanded nodes; the goal test is made when a node leaves the heap, and a loop limit bounds
// the work. Each Solve starts afresh; nodes live in the engine until the next Solve or Clear.
#include <climits>
#include <deque>
#include <unordered_set>

#include "puzzle/astar/AStarResult.h"
#include "puzzle/astar/AStarSolver.h"
#include "puzzle/astar/Heap.h"

namespace Tarnwick::AStar {

template <typename TState, typename TComparable>
class AStar {
  public:
    explicit AStar(AStarSolver<TState, TComparable>& solver) : solver(solver) {}

    void SetMaxLoop(int limit) { maxLoop = limit; }

    void Clear() {
        heap.Clear();
        visited.clear();
        nodes.clear();
        curLoopCount = 0;
    }

    AStarResult<TState> Solve(const TState& start) {
        Clear();
        nodes.push_back(solver.BuildComparable(start, 0, 0));
        heap.Push(&nodes.back());
        while (heap.Count() > 0) {
            const int pass = curLoopCount;
            curLoopCount = pass + 1;
            if (pass >= maxLoop) break;
            TComparable* node = heap.Pop();
            if (solver.IsEnd(*node)) return BuildResult(node);
            visited.insert(node);
            for (TState& state : solver.NextSteps(*node)) {
                const float cost = solver.StepCost(*node, state);
                TComparable child =
                    solver.BuildComparable(std::move(state), node->G() + cost, node->PathIndex + 1);
                child.Parent = node;
                if (visited.find(&child) != visited.end()) continue;
                if (heap.Contains(&child)) {
                    TComparable* existing = heap.GetValue(&child);
                    if (child.G() < existing->G()) {
                        existing->G(child.G());
                        existing->Parent = child.Parent;
                        existing->PathIndex = child.PathIndex;
                        heap.RecompareElement(existing);
                    }
                    continue;
                }
                nodes.push_back(std::move(child));
                heap.Push(&nodes.back());
            }
        }
        return BuildResult(nullptr);
    }

    AStarResult<TState> BuildResult(const TComparable* end) const {
        AStarResult<TState> result;
        result.UseLoop = curLoopCount;
        if (end == nullptr) return result;
        result.Success = true;
        result.StepCount = end->PathIndex;
        result.TotalCost = end->G();
        result.Path.resize(static_cast<std::size_t>(end->PathIndex) + 1);
        const TComparable* node = end;
        for (std::size_t k = result.Path.size(); k-- > 0 && node != nullptr; node = node->Parent)
            result.Path[k] = node->current;
        return result;
    }

    // Nodes made by the last search, for measurements.
    std::size_t NodeCount() const { return nodes.size(); }

  private:
    struct PointeeHash {
        std::size_t operator()(const TComparable* node) const { return node->GetHashCode(); }
    };
    struct PointeeEqual {
        bool operator()(const TComparable* a, const TComparable* b) const { return a->Equals(*b); }
    };

    AStarSolver<TState, TComparable>& solver;
    Heap<TComparable> heap;
    std::unordered_set<const TComparable*, PointeeHash, PointeeEqual> visited;
    std::deque<TComparable> nodes;
    int maxLoop = INT_MAX;
    int curLoopCount = 0;
};

}  // namespace Tarnwick::AStar
