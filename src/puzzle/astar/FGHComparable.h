#pragma once
// FGHComparable: one node of the A* search: a state, the cost G of the path that reached it, the
// path's length and its parent. The concrete node supplies the heuristic H. Nodes order by F = G + H,
// reversed, so the heap (which lifts greater nodes) keeps the least F at its root; nodes are equal
// when their states are.
#include <cstddef>
#include <functional>

namespace Tarnwick::AStar {

template <typename TState, typename TComparable>
class FGHComparable {
  public:
    TState current;
    int PathIndex = 0;
    // Not owned: the search that made the node keeps every node alive until it is cleared.
    TComparable* Parent = nullptr;

    FGHComparable(TState current, float initCost, int pathIndex)
        : current(std::move(current)), PathIndex(pathIndex), g(initCost) {}
    virtual ~FGHComparable() = default;
    FGHComparable(const FGHComparable&) = default;
    FGHComparable(FGHComparable&&) noexcept = default;
    FGHComparable& operator=(const FGHComparable&) = default;
    FGHComparable& operator=(FGHComparable&&) noexcept = default;

    virtual float F() const { return G() + H(); }
    virtual float G() const { return g; }
    virtual void G(float value) { g = value; }
    virtual float H() const = 0;

    // 1 when other is missing; otherwise the reverse of comparing F, so a smaller F is "greater".
    virtual int CompareTo(const TComparable* other) const {
        if (other == nullptr) return 1;
        const float mine = F();
        const float theirs = other->F();
        return mine < theirs ? 1 : (mine > theirs ? -1 : 0);
    }
    virtual bool Equals(const TComparable& other) const { return current == other.current; }
    virtual std::size_t GetHashCode() const { return std::hash<TState>{}(current) + 2047637482u; }

  private:
    float g = 0;
};

}  // namespace Tarnwick::AStar
