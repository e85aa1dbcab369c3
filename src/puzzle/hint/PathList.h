#pragma once
// PathList: the paths one hint search found, kept compact (a pour tree shared by all paths and one
// small entry per path) because a full search can find millions. Sort puts them in Path order, the
// best last; a Path is built only when one is asked for.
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
    std::uint32_t AddPrefix(std::uint32_t parent, const Move& move) {
        nodes_.push_back(Node{parent, static_cast<std::uint16_t>(move.from), static_cast<std::uint16_t>(move.to),
                              static_cast<std::int16_t>(move.score)});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    // A found path: the prefix `parent` and then `last`, `count` moves in all.
    void Add(std::uint32_t parent, const Move& last, int count, int moveScore, int boardScore) {
        entries_.push_back(Entry{parent, static_cast<std::uint16_t>(last.from), static_cast<std::uint16_t>(last.to),
                                 static_cast<std::int16_t>(last.score), static_cast<std::uint16_t>(count),
                                 moveScore, boardScore});
    }

    // Stable: paths equal in all three keys keep the order in which the search found them.
    void Sort();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    int MaxMoveCount() const { return maxMoveCount_; }

    // The i-th path, built on demand.
    Path operator[](std::size_t i) const;
    // The best path once sorted.
    Path back() const { return (*this)[size() - 1]; }
    Move FirstMove(std::size_t i) const;
    int MoveCount(std::size_t i) const { return entries_[i].count; }
    int MoveScore(std::size_t i) const { return entries_[i].moveScore; }
    int BoardScore(std::size_t i) const { return entries_[i].boardScore; }

private:
    struct Node {
        std::uint32_t parent;
        std::uint16_t from;
        std::uint16_t to;
        std::int16_t score;
    };
    struct Entry {
        std::uint32_t parent;
        std::uint16_t from;
        std::uint16_t to;
        std::int16_t score;
        std::uint16_t count;
        std::int32_t moveScore;
        std::int32_t boardScore;
    };

    static bool Before(const Entry& a, const Entry& b);

    int maxMoveCount_ = 0;
    std::vector<Node> nodes_;
    std::vector<Entry> entries_;
    // Sort's scratch space, kept between searches.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> keysScratch_;
    std::vector<Entry> entriesScratch_;
};

}  // namespace Tarnwick::Hint
