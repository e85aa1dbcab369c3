#pragma once
// PathList: the paths one hint search found, kept compact (a pour tree shared by all paths and one
// small entry per path) because a full search can find millions. Sort puts them in Path order, the
// best last; a Path is built only when one is asked for. The order is worked out on the first look at
// a path other than the best, so the hint button, which only plays the best, never waits for it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzle/hint/Move.h"
#include "puzzle/hint/Path.h"

namespace Tarnwick::Hint {

class PathList {
  public:
    // Node id of the empty prefix.
    static constexpr std::uint32_t kRoot = UINT32_MAX;

    // Empties the list, keeping its storage for the next search.
    void Clear(int maxMoveCount);

    // A prefix of pours: `move` after the prefix `parent`. Returns the new prefix's id.
    // Storage limits of one pour and one path: bottle indices, a pour's score and a path's length
    // below 256; board and move scores of a path within 16 bits. The planner stays well inside.
    static constexpr int kMaxIndex = UINT8_MAX;

    std::uint32_t AddPrefix(std::uint32_t parent, const Move& move) {
        nodes_.push_back(Node{parent, static_cast<std::uint8_t>(move.from),
                              static_cast<std::uint8_t>(move.to), static_cast<std::uint8_t>(move.score)});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    // A found path: the prefix `parent` and then `last`, `count` moves in all.
    void Add(std::uint32_t parent, const Move& last, int count, int moveScore, int boardScore) {
        entries_.push_back(Entry{parent, static_cast<std::uint8_t>(last.from),
                                 static_cast<std::uint8_t>(last.to), static_cast<std::uint8_t>(last.score),
                                 static_cast<std::uint8_t>(count), static_cast<std::int16_t>(moveScore),
                                 static_cast<std::int16_t>(boardScore)});
    }

    // Stable: paths equal in all three keys keep the order in which the search found them.
    void Sort();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    int MaxMoveCount() const { return maxMoveCount_; }

    // The i-th path, built on demand.
    Path operator[](std::size_t i) const;
    // The last path: the best once sorted.
    Path back() const { return (*this)[size() - 1]; }
    Move FirstMove(std::size_t i) const;

  private:
    struct Node {
        std::uint32_t parent;
        std::uint8_t from;
        std::uint8_t to;
        std::uint8_t score;
    };
    struct Entry {
        std::uint32_t parent;
        std::uint8_t from;
        std::uint8_t to;
        std::uint8_t score;
        std::uint8_t count;
        std::int16_t moveScore;
        std::int16_t boardScore;
    };

    static bool Before(const Entry& a, const Entry& b);
    void SortNow() const;
    Path Build(std::size_t entry) const;

    int maxMoveCount_ = 0;
    std::vector<Node> nodes_;
    // Sorting reorders the entries behind const accessors, which is why they are mutable.
    mutable std::vector<Entry> entries_;
    mutable bool sortPending_ = false;
    // The entry that sorts last, while the sort is pending.
    std::size_t best_ = 0;
    // Sort's scratch space, kept between searches.
    mutable std::vector<std::uint32_t> buckets_;
    mutable std::vector<Entry> entriesScratch_;
};

}  // namespace Tarnwick::Hint
