/*
 * Orders the found paths and rebuilds their moves from the shared pour tree. Sort only picks the
 * entry that belongs last; the first request for another one runs SortNow, which reorders the
 * entries for good. Paths are read backwards, from an entry's own last move through parent links
 * to kRoot. Places returned by Add hold only until that reordering, so MovesFound belongs to the
 * search phase.
 */
#include "puzzle/hint/PathList.h"

#include <algorithm>

namespace Tarnwick::Hint {

void PathList::Clear(int maxMoveCount) {
    maxMoveCount_ = maxMoveCount;
    nodes_.clear();
    entries_.clear();
    sortPending_ = false;
}

// Equal keys give false both ways, which Sort relies on to let the later entry win a tie.
bool PathList::Before(const Entry& a, const Entry& b) {
    if (a.boardScore != b.boardScore) return a.boardScore < b.boardScore;
    if (a.count != b.count) return a.count > b.count;
    return a.moveScore < b.moveScore;
}

void PathList::Sort() {
    // A stable sort puts last the latest found of the greatest entries.
    best_ = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (!Before(entries_[i], entries_[best_])) best_ = i;
    }
    // Entries added after this are not covered by best_, so Sort must run again before the paths
    // are read.
    sortPending_ = entries_.size() > 1;
}

void PathList::SortNow() const {
    sortPending_ = false;
    const std::size_t n = entries_.size();
    // The entries lie in separate blocks, while the sort needs one contiguous range.
    sorting_.resize(n);
    for (std::size_t i = 0; i < n; ++i) sorting_[i] = entries_[i];
    SortEntries(sorting_, sortingScratch_, buckets_);
    for (std::size_t i = 0; i < n; ++i) entries_[i] = sorting_[i];
}

void PathList::SortEntries(std::vector<Entry>& entries, std::vector<Entry>& scratch,
                           std::vector<std::uint32_t>& buckets) {
    const std::size_t n = entries.size();
    // A small list sorts by comparison; a big one by two stable counting passes, first on the move
    // score and then on board score and move count together, which orders exactly like Before.
    constexpr std::size_t kCountingFrom = 2048;
    constexpr std::int64_t kMaxBuckets = 1 << 16;
    if (n < kCountingFrom) {
        std::stable_sort(entries.begin(), entries.end(), Before);
        return;
    }
    std::int64_t minBoard = entries[0].boardScore, maxBoard = minBoard;
    std::int64_t minCount = entries[0].count, maxCount = minCount;
    std::int64_t minMove = entries[0].moveScore, maxMove = minMove;
    for (const Entry& e : entries) {
        minBoard = std::min<std::int64_t>(minBoard, e.boardScore);
        maxBoard = std::max<std::int64_t>(maxBoard, e.boardScore);
        minCount = std::min<std::int64_t>(minCount, e.count);
        maxCount = std::max<std::int64_t>(maxCount, e.count);
        minMove = std::min<std::int64_t>(minMove, e.moveScore);
        maxMove = std::max<std::int64_t>(maxMove, e.moveScore);
    }
    const std::int64_t countSpan = maxCount - minCount + 1;
    const std::int64_t moveSpan = maxMove - minMove + 1;
    const std::int64_t highSpan = (maxBoard - minBoard + 1) * countSpan;
    if (moveSpan > kMaxBuckets || highSpan > kMaxBuckets) {
        std::stable_sort(entries.begin(), entries.end(), Before);
        return;
    }
    scratch.resize(n);
    const auto pass = [&](std::int64_t span, auto bucketOf) {
        // With a single key value the pass would change nothing.
        if (span == 1) return;
        buckets.assign(static_cast<std::size_t>(span), 0);
        for (const Entry& e : entries) ++buckets[bucketOf(e)];
        std::uint32_t sum = 0;
        // Turns counts into start positions: 2, 0, 3 becomes 0, 2, 2.
        for (std::uint32_t& b : buckets) {
            const std::uint32_t here = b;
            b = sum;
            sum += here;
        }
        // Going through the entries in order and advancing each position keeps equal keys in their
        // earlier order.
        for (const Entry& e : entries) scratch[buckets[bucketOf(e)]++] = e;
        entries.swap(scratch);
    };
    // The lesser key goes first, because the second pass keeps its order among entries with equal
    // high keys.
    pass(moveSpan, [minMove](const Entry& e) { return static_cast<std::size_t>(e.moveScore - minMove); });
    // More moves sort first, so the count part counts down.
    pass(highSpan, [minBoard, maxCount, countSpan](const Entry& e) {
        // With minBoard 100, maxCount 10 and countSpan 8, board score 103 with 9 moves lands in 3
        // * 8 + 1 = 25, just after 10 moves in 24.
        return static_cast<std::size_t>((e.boardScore - minBoard) * countSpan + (maxCount - e.count));
    });
}

Path PathList::operator[](std::size_t i) const {
    // The index must be below size(), so back() needs a list that is not empty.
    if (sortPending_ && i + 1 == size()) return Build(best_);
    if (sortPending_) SortNow();
    return Build(i);
}

void PathList::MovesFound(std::size_t found, Move* out) const {
    const Entry& e = entries_[found];
    // Filled from the back: for 3 moves the entry's own move goes to out[2], its parent node to
    // out[1] and the node above to out[0].
    out[e.count - 1] = Move{e.from, e.to, e.score};
    std::uint32_t node = e.parent;
    for (int k = e.count - 2; k >= 0 && node != kRoot; --k) {
        out[k] = Move{nodes_[node].from, nodes_[node].to, nodes_[node].score};
        node = nodes_[node].parent;
    }
}

Path PathList::Build(std::size_t i) const {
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
    if (sortPending_ && i + 1 == size()) {
        i = best_;
    } else if (sortPending_) {
        SortNow();
    }
    const Entry& e = entries_[i];
    // A path of one move has no prefix node to climb.
    if (e.parent == kRoot) return Move{e.from, e.to, e.score};
    std::uint32_t node = e.parent;
    while (nodes_[node].parent != kRoot) node = nodes_[node].parent;
    return Move{nodes_[node].from, nodes_[node].to, nodes_[node].score};
}

}  // namespace Tarnwick::Hint
