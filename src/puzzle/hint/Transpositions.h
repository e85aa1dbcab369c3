#pragma once
// Transpositions: what the hint search learnt below each board it has fully searched, so that the
// same board met again with the same pours left (the same pours in another order, mostly) is not
// searched again. A board's search depends on nothing but the board and the pours left, and every
// path below it shares its prefix, so the paths found the second time would order among themselves
// as they did the first time: only the best of them can ever be chosen. The search adds just that one
// path again, where the whole block would have gone, and the best path of the whole search stays the
// one the exhaustive search picks (ties included: of equal paths the later found wins either way).
#include <cstdint>
#include <vector>

#include "puzzle/hint/Move.h"

namespace Tarnwick::Hint {

class Transpositions {
  public:
    // The best path found below a board: its last `count` pours and their scores.
    struct Best {
        int count = 0;  // 0: the board's search found no path
        int moveScore = 0;
        int boardScore = 0;
        const std::uint8_t* moves = nullptr;  // from, to, score per pour
    };

    // Boards kept at most; past it the search goes on without remembering more.
    static constexpr std::size_t kMaxBoards = std::size_t{1} << 18;

    // Forgets everything; boards of `words` 64-bit words from now on.
    void Clear(int words);

    // A board with `stepLeft` pours to go, `hash` standing for its words. Finds its entry and answers
    // whether its search was completed (then `best` is set), or makes a new one and answers false;
    // `entry` is then the new entry, or -1 when the table is full.
    bool Find(std::uint64_t hash, int stepLeft, const std::uint64_t* board, Best& best, std::int64_t& entry);
    // Stores the result of the completed search of entry `entry` (from Find).
    void Complete(std::int64_t entry, const Move* moves, int count, int moveScore, int boardScore);

    std::size_t Boards() const { return entries_.size(); }
    std::uint64_t Hits() const { return hits_; }

  private:
    struct Entry {
        std::uint64_t hash;
        std::uint32_t moves;  // offset into moves_
        std::int16_t moveScore;
        std::int16_t boardScore;
        std::uint8_t stepLeft;
        std::uint8_t count;
        bool complete;
    };
    static constexpr std::uint32_t kFree = UINT32_MAX;

    void Grow();

    int words_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> boards_;  // `words_` per entry
    std::vector<std::uint8_t> moves_;
    std::vector<std::uint32_t> slots_;  // entry indices, open addressing
    std::uint64_t hits_ = 0;
};

}  // namespace Tarnwick::Hint
