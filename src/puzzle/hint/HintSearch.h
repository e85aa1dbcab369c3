#pragma once
// HintSearch: the hint planner's depth-first search. It explores pours from a Board up to a step
// limit and a deadline and adds every path the rules keep to a PathList. It pours in place on a flat
// copy of the board (four units per bottle, colour indices) and keeps, pour by pour, each bottle's top
// colour, top run and free space, bit sets of the bottles by top colour and by free space, the board
// score and the count of unfinished bottles; so a node costs a few bit operations per legal pour and
// allocates nothing but its share of the PathList.
#include <array>
#include <cstdint>
#include <functional>

#include "puzzle/hint/Board.h"
#include "puzzle/hint/PathList.h"
#include "puzzle/hint/Transpositions.h"

namespace Tarnwick::Hint {

class HintSearch {
  public:
    // Seconds on a clock that only moves forward.
    using Clock = std::function<double()>;
    // Bottles are bits of one word.
    static constexpr int kMaxPipes = 64;
    static_assert(kMaxPipes <= PathList::kMaxIndex + 1);

    // The board must have at most kMaxPipes bottles.
    explicit HintSearch(const Board& board);

    // Explores from the board with `stepLeft` pours. The deadline is tested on entry to every search
    // call against the clock, read afresh every `readEvery` calls (1: every call). Paths are appended
    // to `paths` unsorted, in the order they are found. With `transpositions`, a board met again with
    // the same pours left adds only the best path of its first search (see Transpositions); the best
    // path of all stays the same.
    void GetAllHints(int stepLeft, double deadline, const Clock& clock, int readEvery, PathList& paths,
                     Transpositions* transpositions = nullptr);

    // Pours tried by the last GetAllHints, counting the last pour of every path.
    std::uint64_t Pours() const { return pours_; }
    // Whether the last GetAllHints met its deadline.
    bool ReachedDeadline() const { return reachedDeadline_; }

  private:
    using Bits = std::uint64_t;
    // One bottle's top: colour (-1 when empty), run size, empty units, whether the liquid is one run.
    struct alignas(8) Top {
        std::int16_t color;
        std::uint8_t run;
        std::uint8_t empty;
        std::uint8_t oneRun;
    };
    // Colour indices of a board of kMaxPipes bottles.
    static constexpr int kMaxColors = kMaxPipes * Board::kUnits;

    // The best path a call found (the latest found of the greatest): its place in the PathList and
    // the keys paths order by.
    struct Found {
        std::int64_t index = -1;
        int boardScore = 0;
        int count = 0;
        int moveScore = 0;
        void Offer(const Found& other);
    };

    Found Search(int stepLeft, std::uint32_t prefix, int depth, int moveScore);
    // A call with one step left: only its first legal pour counts.
    Found LastStep(std::uint32_t prefix, int depth, int moveScore);
    // A board searched before: the best path of that search after this prefix.
    Found AddKnown(const Transpositions::Best& best, std::uint32_t prefix, int depth, int moveScore);
    // Records a completed search in the transposition table (entry `known`) and passes its result on.
    Found Finish(std::int64_t known, const Found& found, int depth, int moveScore);
    Found AddPath(std::uint32_t prefix, const Move& move, int count, int moveScore, int boardScore);
    static std::uint64_t PipeHash(int pipe, std::uint64_t units);
    bool DeadlinePassed();
    void ReadClock();
    // The top of `pipe` if only its lowest `filled` units held liquid.
    Top TopOf(int pipe, int filled) const;
    int Unit(int pipe, int slot) const { return static_cast<std::int16_t>(units_[pipe] >> (16 * slot)); }
    // room_ for bottle `pipe` holding `empty` empty units.
    void SetRoom(int pipe, int empty);
    // Score of the board after pouring `from`'s top run onto `to`.
    int ScoreAfter(const Top& source, const Top& target) const;

    int pipeCount_ = 0;
    // Four 16-bit slots per bottle, the bottom slot in the low bits; a slot holds a colour index or
    // -1 for empty. A pour is two masked writes and its undo two stores.
    std::array<std::uint64_t, kMaxPipes> units_{};
    std::array<Top, kMaxPipes> top_{};
    // Per colour index: the bottles whose top unit has it, and the non-empty bottles whose bottom
    // unit has it.
    std::array<Bits, kMaxColors> topBits_{};
    std::array<int, kMaxColors> bottomCount_{};
    // room_[k - 1]: bottles with at least k empty units (room_[3]: the empty bottles).
    std::array<Bits, Board::kUnits> room_{};
    // Bottles that can be poured from: neither empty nor full of one colour.
    Bits movable_ = 0;
    // Board::GetScore of the current board, and its bottles neither empty nor full of one colour.
    int score_ = 0;
    int unfinished_ = 0;

    // Stands for units_ as Transpositions keys them: a sum of one mixed word per bottle.
    std::uint64_t hash_ = 0;
    Transpositions* transpositions_ = nullptr;

    double deadline_ = 0.0;
    const Clock* clock_ = nullptr;
    int readEvery_ = 1;
    int untilRead_ = 0;
    double now_ = 0.0;
    PathList* paths_ = nullptr;
    std::uint64_t pours_ = 0;
    bool reachedDeadline_ = false;
};

}  // namespace Tarnwick::Hint
