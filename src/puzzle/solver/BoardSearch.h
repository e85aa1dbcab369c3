#pragma once
// BoardSearch: the solver's search made fast. It makes exactly the search that AStar with DrovakSolver
// makes (same successor order, heap sift and tie rules, cost updates and loop count, so the same path
// and UseLoop), but keeps each board as one 16-bit word per bottle (four 4-bit slots, bottom first),
// nodes in a chunked arena, and one open-addressing table that serves as both the closed set and the
// heap's index map. Boards that do not fit (more than 16 bottles, more than 15 colours, or slots
// that break the empty-above-filled rule) are left to the generic engine.
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/astar/AStarResult.h"
#include "puzzle/state/GameState.h"

namespace Tarnwick::AStar {

class BoardSearch {
  public:
    static constexpr int MaxPipes = 16;
    static constexpr int MaxColors = 15;

    static bool Fits(const GameState& board);

    void SetMaxLoop(int limit) { maxLoop = limit; }
    // The board must Fit.
    AStarResult<GameState> Solve(const GameState& start);

    // Figures of the last search.
    std::size_t NodeCount() const { return nodeCount; }
    std::size_t ExpandedCount() const { return expanded; }
    // Bytes held by the arena, table and heap (capacity, not use).
    std::size_t MemoryBytes() const;

  private:
    struct Packed {
        std::array<std::uint16_t, MaxPipes> words;
        bool operator==(const Packed&) const = default;
    };
    struct Node {
        Packed board;
        std::uint32_t parent;
        std::uint32_t heapPos;  // kClosed once expanded
        std::int32_t g;
        std::int32_t h;
    };
    struct Slot {
        std::uint32_t hash;
        std::uint32_t node;  // node index + 1; 0 = free
    };
    struct HeapEntry {
        std::int32_t f;
        std::uint32_t node;
    };

    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::uint32_t kClosed = UINT32_MAX;
    static constexpr int kChunkBits = 10;

    Node& At(std::uint32_t index) { return chunks[index >> kChunkBits][index & ((1u << kChunkBits) - 1)]; }
    const Node& At(std::uint32_t index) const {
        return chunks[index >> kChunkBits][index & ((1u << kChunkBits) - 1)];
    }
    std::uint32_t NewNode(const Packed& board, std::uint32_t parent, int g, int h);
    static std::uint32_t Hash(const Packed& board);
    // The node holding board, or kNone.
    std::uint32_t Find(const Packed& board, std::uint32_t hash);
    void Insert(std::uint32_t hash, std::uint32_t node);
    void Grow();
    void ResetTable();

    void Push(std::uint32_t node);
    std::uint32_t Pop();
    void Place(int position, const HeapEntry& entry);
    void SiftUp(int position);
    void SiftDown(int position);

    void Expand(std::uint32_t index);
    GameState Unpack(const Packed& board) const;
    AStarResult<GameState> BuildResult(std::uint32_t end) const;

    int pipes = 0;
    std::array<int, MaxColors + 1> colorIds{};  // packed colour -> the board's colour id
    std::vector<std::unique_ptr<Node[]>> chunks;
    std::size_t nodeCount = 0;
    std::vector<Slot> table;
    std::size_t tableUsed = 0;
    std::vector<HeapEntry> heap;
    int maxLoop = INT_MAX;
    int curLoopCount = 0;
    std::size_t expanded = 0;
};

}  // namespace Tarnwick::AStar
