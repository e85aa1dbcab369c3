#pragma once
// PathList: the paths one hint search found, kept compact (a pour tree shared by all paths and one
// small entry per path) because a full search can find millions. Sort puts them in Path order, the
// best last; a Path is built only when one is asked for. The order is worked out on the first look at
// a path other than the best, so the hint button, which only plays the best, never waits for it.
// Storage grows in fixed blocks, so a long search never stops to move what it has found.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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

    // Storage limits of one pour and one path: bottle indices, a pour's score and a path's length
    // below 256; board and move scores of a path within 16 bits. The planner stays well inside.
    static constexpr int kMaxIndex = UINT8_MAX;

    // A prefix of pours: `move` after the prefix `parent`. Returns the new prefix's id.
    std::uint32_t AddPrefix(std::uint32_t parent, const Move& move) {
        nodes_.push_back(Node{parent, static_cast<std::uint8_t>(move.from),
                              static_cast<std::uint8_t>(move.to), static_cast<std::uint8_t>(move.score)});
        return static_cast<std::uint32_t>(nodes_.size() - 1);
    }
    // A found path: the prefix `parent` and then `last`, `count` moves in all. Returns its place in the
    // order found (until Sort).
    std::size_t Add(std::uint32_t parent, const Move& last, int count, int moveScore, int boardScore) {
        entries_.push_back(Entry{parent, static_cast<std::uint8_t>(last.from),
                                 static_cast<std::uint8_t>(last.to), static_cast<std::uint8_t>(last.score),
                                 static_cast<std::uint8_t>(count), static_cast<std::int16_t>(moveScore),
                                 static_cast<std::int16_t>(boardScore)});
        return entries_.size() - 1;
    }
    // The moves of the path found `found`-th (before Sort), into `out` (room for its count).
    void MovesFound(std::size_t found, Move* out) const;

    // Stable: paths equal in all three keys keep the order in which the search found them.
    void Sort();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.size() == 0; }
    int MaxMoveCount() const { return maxMoveCount_; }

    // The i-th path, built on demand.
    Path operator[](std::size_t i) const;
    // The last path: the best once sorted.
    Path back() const { return (*this)[size() - 1]; }
    Move FirstMove(std::size_t i) const;

  private:
    // A growing array in blocks of 65536 that are never moved; cleared, it keeps its blocks.
    template <class T>
    class Blocks {
      public:
        static constexpr int kBits = 16;
        static constexpr std::size_t kMask = (std::size_t{1} << kBits) - 1;

        Blocks() = default;
        Blocks(Blocks&& other) noexcept { *this = std::move(other); }
        Blocks& operator=(Blocks&& other) noexcept {
            blocks_ = std::move(other.blocks_);
            size_ = other.size_;
            next_ = other.next_;
            end_ = other.end_;
            other.blocks_.clear();
            other.clear();
            return *this;
        }

        std::size_t size() const { return size_; }
        void clear() {
            size_ = 0;
            next_ = end_ = nullptr;
        }
        void push_back(const T& value) {
            if (next_ == end_) NextBlock();
            *next_++ = value;
            ++size_;
        }
        T& operator[](std::size_t i) { return blocks_[i >> kBits][i & kMask]; }
        const T& operator[](std::size_t i) const { return blocks_[i >> kBits][i & kMask]; }

      private:
        void NextBlock() {
            const std::size_t block = size_ >> kBits;
            if (block == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<T[]>(kMask + 1));
            next_ = blocks_[block].get();
            end_ = next_ + kMask + 1;
        }

        std::vector<std::unique_ptr<T[]>> blocks_;
        std::size_t size_ = 0;
        T* next_ = nullptr;
        T* end_ = nullptr;
    };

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
    // Stable sort of a contiguous copy, using `scratch` and `buckets` as work space.
    static void SortEntries(std::vector<Entry>& entries, std::vector<Entry>& scratch,
                            std::vector<std::uint32_t>& buckets);
    Path Build(std::size_t entry) const;

    int maxMoveCount_ = 0;
    Blocks<Node> nodes_;
    // Sorting reorders the entries behind const accessors, which is why they are mutable.
    mutable Blocks<Entry> entries_;
    mutable bool sortPending_ = false;
    // The entry that sorts last, while the sort is pending.
    std::size_t best_ = 0;
    // Sort's scratch space, kept between searches.
    mutable std::vector<std::uint32_t> buckets_;
    mutable std::vector<Entry> sorting_;
    mutable std::vector<Entry> sortingScratch_;
};

}  // namespace Tarnwick::Hint
