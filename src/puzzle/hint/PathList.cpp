#include "puzzle/hint/PathList.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Hint {

void PathList::Clear(int maxMoveCount) {
    maxMoveCount_ = maxMoveCount;
    nodes_.clear();
    entries_.clear();
}

bool PathList::Before(const Entry& a, const Entry& b) {
    if (a.boardScore != b.boardScore) return a.boardScore < b.boardScore;
    if (a.count != b.count) return a.count > b.count;
    return a.moveScore < b.moveScore;
}

void PathList::Sort() {
    const std::size_t n = entries_.size();
    if (n < 2) return;
    // A small list sorts by comparison; a big one by a stable radix sort on one combined key, which
    // orders exactly like Before because each part gets its own range of digits.
    constexpr std::size_t kRadixFrom = 2048;
    if (n < kRadixFrom) {
        std::stable_sort(entries_.begin(), entries_.end(), Before);
        return;
    }
    std::int64_t minBoard = entries_[0].boardScore, maxBoard = minBoard;
    std::int64_t minCount = entries_[0].count, maxCount = minCount;
    std::int64_t minMove = entries_[0].moveScore, maxMove = minMove;
    for (const Entry& e : entries_) {
        minBoard = std::min<std::int64_t>(minBoard, e.boardScore);
        maxBoard = std::max<std::int64_t>(maxBoard, e.boardScore);
        minCount = std::min<std::int64_t>(minCount, e.count);
        maxCount = std::max<std::int64_t>(maxCount, e.count);
        minMove = std::min<std::int64_t>(minMove, e.moveScore);
        maxMove = std::max<std::int64_t>(maxMove, e.moveScore);
    }
    const std::uint64_t countSpan = static_cast<std::uint64_t>(maxCount - minCount + 1);
    const std::uint64_t moveSpan = static_cast<std::uint64_t>(maxMove - minMove + 1);
    const std::uint64_t boardSpan = static_cast<std::uint64_t>(maxBoard - minBoard + 1);
    // Key in the high 32 bits, the entry's position in the low 32.
    if (boardSpan * countSpan * moveSpan > (std::uint64_t{1} << 32) || n > UINT32_MAX) {
        std::stable_sort(entries_.begin(), entries_.end(), Before);
        return;
    }
    keys_.resize(n);
    std::uint64_t maxKey = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        // More moves sort first, so the count part counts down.
        const std::uint64_t key =
            (static_cast<std::uint64_t>(e.boardScore - minBoard) * countSpan +
             static_cast<std::uint64_t>(maxCount - e.count)) * moveSpan +
            static_cast<std::uint64_t>(e.moveScore - minMove);
        maxKey = std::max(maxKey, key);
        keys_[i] = (key << 32) | i;
    }
    constexpr int kDigitBits = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
    keysScratch_.resize(n);
    std::array<std::size_t, kBuckets> counts{};
    for (int shift = 32; shift < 64 && (maxKey >> (shift - 32)) != 0; shift += kDigitBits) {
        counts.fill(0);
        for (const std::uint64_t k : keys_) ++counts[(k >> shift) & (kBuckets - 1)];
        std::size_t sum = 0;
        for (std::size_t& c : counts) {
            const std::size_t here = c;
            c = sum;
            sum += here;
        }
        for (const std::uint64_t k : keys_) keysScratch_[counts[(k >> shift) & (kBuckets - 1)]++] = k;
        keys_.swap(keysScratch_);
    }
    entriesScratch_.resize(n);
    for (std::size_t i = 0; i < n; ++i) entriesScratch_[i] = entries_[keys_[i] & UINT32_MAX];
    entries_.swap(entriesScratch_);
}

Path PathList::operator[](std::size_t i) const {
    const Entry& e = entries_[i];
    Path path(maxMoveCount_);
    path.moves.resize(e.count);
    path.moves[e.count - 1] = Move{e.from, e.to, e.score};
    std::uint32_t node = e.parent;
    for (int k = e.count - 2; k >= 0 && node != kRoot; --k) {
        path.moves[k] = Move{nodes_[node].from, nodes_[node].to, nodes_[node].score};
        node = nodes_[node].parent;
    }
    path.moveScore = e.moveScore;
    path.boardScore = e.boardScore;
    return path;
}

Move PathList::FirstMove(std::size_t i) const {
    const Entry& e = entries_[i];
    if (e.parent == kRoot) return Move{e.from, e.to, e.score};
    std::uint32_t node = e.parent;
    while (nodes_[node].parent != kRoot) node = nodes_[node].parent;
    return Move{nodes_[node].from, nodes_[node].to, nodes_[node].score};
}

}  // namespace Tarnwick::Hint
