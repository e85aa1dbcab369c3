#pragma once
// PourSearch: exhaustive searches over canonical boards with the player's pour rule (as much of the top
// run as fits, onto an empty bottle or the same colour), for two questions:
//  - Fewest: the least number of pours that sorts the board, proved by A* with an admissible and
//    consistent bound, so the first sorted board taken at the lowest bound is optimal;
//  - AnyWin: whether any sequence of pours sorts the board, answered "no" only after every board
//    reachable from it was seen.
// Either gives up ("unknown") once it holds more boards than its limit, never guessing an answer.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/proof/PackedBoard.h"

namespace Tarnwick::Proof {

enum class SearchOutcome { Sorted, NoWay, Unknown };

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::Unknown;
    int pours = -1;          // Fewest: the optimum; AnyWin: the length of the way found
    std::vector<int> path;   // (source, target) pairs of 1-based bottle numbers, in playing order
    std::size_t boards = 0;  // boards held when the search ended
};

class PourSearch {
  public:
    // About 64 bytes a board held (node, table slots, queue entry): the default stays near 64 MB.
    static constexpr std::size_t DefaultLimit = 1'000'000;

    explicit PourSearch(std::size_t boardLimit = DefaultLimit) : limit(boardLimit) {}

    // Boards in level-file order (four ids a bottle, top unit first). A board that does not pack
    // (PackedBoard::Pack) gives Unknown.
    // With maxPours, NoWay means no way within that many pours (a proof too: the bound never
    // overestimates), and the search looks at fewer boards.
    SearchResult Fewest(const std::vector<int>& ids, int maxPours = INT_MAX);
    SearchResult AnyWin(const std::vector<int>& ids);
    SearchResult Fewest(const PackedBoard& board, int maxPours = INT_MAX);
    SearchResult AnyWin(const PackedBoard& board);

    // Bytes held at the fullest point of the last search (capacity, not use).
    std::size_t PeakBytes() const { return peakBytes; }

    // The lower bound on the pours left: every run that is not the bottom run of a bottle must be
    // poured away at least once, and of the bottles with the same bottom colour all but as many as
    // that colour fills must be emptied. One pour lowers it by at most one.
    static int Bound(const Words& board, int bottles,
                     const std::array<int, PackedBoard::MaxColors + 1>& need);

  private:
    struct Node {
        Words board;
        std::uint32_t parent;
        std::uint16_t g;
        std::uint8_t h;
        bool closed;
    };

    SearchResult Run(const PackedBoard& board, bool fewest, int maxPours);
    void Reset();
    Node& At(std::uint32_t index) { return chunks[index >> kChunkBits][index & kChunkMask]; }
    std::uint32_t NewNode(const Words& board, std::uint32_t parent, int g, int h);
    // The node holding board, or kNone; `slot` receives where it is or would go.
    std::uint32_t Find(const Words& board, std::uint64_t hash, std::size_t& slot) const;
    void Grow();
    std::size_t HeldBytes() const;
    SearchResult Finish(const PackedBoard& board, std::uint32_t end, SearchOutcome outcome);

    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr int kChunkBits = 14;
    static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1u;

    std::size_t limit;
    int bottles = 0;
    std::array<int, PackedBoard::MaxColors + 1> need{};
    std::vector<std::unique_ptr<Node[]>> chunks;
    std::uint32_t nodeCount = 0;
    // Open addressing: high 32 bits a piece of the hash, low 32 bits node index + 1 (0 = free).
    std::vector<std::uint64_t> table;
    std::vector<std::vector<std::uint32_t>> buckets;
    std::size_t peakBytes = 0;
};

}  // namespace Tarnwick::Proof
