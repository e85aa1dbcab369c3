#pragma once
// GameState: the solver's compact board. Four slots per bottle, bottom unit first, each a colour id
// (0 = empty); empty slots only lie above filled ones: the board model's bottles laid end to end, read
// with the same bottle queries (Puzzle::Units). Boards compare and hash by content so a search
// recognises a board it has already reached.
#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/board/Bottle.h"

namespace Tarnwick::AStar {

class GameState {
  public:
    static constexpr int perNum = 4;
    static_assert(perNum == Puzzle::Capacity);

    int PipeNums = 0;
    std::vector<int> State;

    GameState() = default;
    explicit GameState(int pipeNums);

    // Copies waterState[0..3] (bottom first) into bottle index; missing positions become 0.
    void SetWater(int index, const std::vector<int>& waterState);
    // Empty slots counted down from the top until the first filled one (4 for an empty bottle).
    int EmptyNum(int pipeIndex) const;
    // Size of the top run; 0 for an empty bottle.
    int TopNum(int pipeIndex) const;
    // True when either bottle is empty or both top units have the same colour.
    bool IsTopSame(int index1, int index2) const;
    // Moves num units from the top of `from` onto `to`; callers keep num within both bottles' bounds.
    void DoPour(int from, int to, int num);
    void SwapPipe(int index1, int index2);
    GameState Copy() const;
    // Colour at layer layerIndex (0 = bottom); out-of-range indices read the top layer / last bottle.
    int WaterColor(int pipeIndex, int layerIndex) const;
    // Every bottle empty or full of one colour.
    bool IsFinished() const;
    // "1,1,2,0;3,3,3,3;"
    std::string ToString() const;
    // One console line: {{1,1,2,0,}, {3,3,3,3,}, }
    void LogState() const;

    std::size_t GetHashCode() const;
    bool operator==(const GameState& other) const { return State == other.State; }
};

}  // namespace Tarnwick::AStar

template <>
struct std::hash<Tarnwick::AStar::GameState> {
    std::size_t operator()(const Tarnwick::AStar::GameState& state) const noexcept {
        return state.GetHashCode();
    }
};
