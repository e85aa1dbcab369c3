#include "puzzle/proof/PourSearch.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

namespace Tarnwick::Proof {
namespace {

// Calls visit(child, from, to, newFrom, newTo) for every pour from the canonical board s worth trying, child
// canonical too. Every skip below drops only pours whose child is a board already offered (or s itself), so
// the set of boards reached, and the fewest pours to each, stay exactly those of the full pour rule.
template <class Visit>
void ForEachPour(const Words& s, int n, Visit&& visit) {
    for (int i = 0; i < n; ++i) {
        const Word a = s.w[static_cast<std::size_t>(i)];
        if (a == 0) continue;
        // Equal bottles give the same children: the first of them stands for all.
        if (i > 0 && s.w[static_cast<std::size_t>(i - 1)] == a) continue;
        const BottleInfo& source = PackedBoard::Info(a);
        // A full one-colour bottle can only go into an empty one: the same board with two bottles
        // swapped.
        if (source.Complete()) continue;
        const bool single = source.runs == 1;
        bool emptyTried = false;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const Word b = s.w[static_cast<std::size_t>(j)];
            if (b == 0) {
                // All empty bottles give the same child; a bottle of one run poured into one gives s.
                if (emptyTried || single) continue;
                emptyTried = true;
            } else {
                const BottleInfo& target = PackedBoard::Info(b);
                if (target.units == 4 || target.topColor != source.topColor) continue;
                // A target equal to an earlier target (not the source) gives the same child.
                int k = j - 1;
                if (k == i) --k;
                if (k >= 0 && s.w[static_cast<std::size_t>(k)] == b) continue;
            }
            Words child = s;
            Word from = a, to = b;
            PackedBoard::Pour(from, to);
            child.w[static_cast<std::size_t>(i)] = from;
            child.w[static_cast<std::size_t>(j)] = to;
            SortWords(child, n);
            visit(child, a, b, from, to);
        }
    }
}

}  // namespace

int PourSearch::Bound(const Words& board, int n, const std::array<int, PackedBoard::MaxColors + 1>& need) {
    int runs = 0;
    int filled = 0;
    std::array<int, PackedBoard::MaxColors + 1> bottoms{};
    for (int i = 0; i < n; ++i) {
        const BottleInfo& info = PackedBoard::Info(board.w[static_cast<std::size_t>(i)]);
        if (info.units == 0) continue;
        runs += info.runs;
        ++filled;
        ++bottoms[info.bottom];
    }
    int excess = 0;
    for (int c = 1; c <= PackedBoard::MaxColors; ++c) excess += std::max(0, bottoms[c] - need[c]);
    return runs - filled + excess;
}

void PourSearch::Reset() {
    nodeCount = 0;
    std::fill(table.begin(), table.end(), 0);
    if (table.empty()) table.assign(1u << 12, 0);
    for (auto& bucket : buckets) bucket.clear();
}

std::uint32_t PourSearch::NewNode(const Words& board, std::uint32_t parent, int g, int h) {
    const std::uint32_t index = nodeCount++;
    if ((index >> kChunkBits) >= chunks.size()) chunks.push_back(std::make_unique<Node[]>(kChunkMask + 1));
    At(index) = Node{board, parent, static_cast<std::uint16_t>(g), static_cast<std::uint8_t>(h), false};
    return index;
}

std::uint32_t PourSearch::Find(const Words& board, std::uint64_t hash, std::size_t& slot) const {
    const std::size_t mask = table.size() - 1;
    const std::uint64_t tag = hash >> 32;
    for (slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = table[slot];
        if (entry == 0) return kNone;
        if ((entry >> 32) != tag) continue;
        const std::uint32_t index = static_cast<std::uint32_t>(entry) - 1;
        if (chunks[index >> kChunkBits][index & kChunkMask].board == board) return index;
    }
}

void PourSearch::Grow() {
    std::vector<std::uint64_t> old(table.size() * 2, 0);
    old.swap(table);
    const std::size_t mask = table.size() - 1;
    for (const std::uint64_t entry : old) {
        if (entry == 0) continue;
        const std::uint32_t index = static_cast<std::uint32_t>(entry) - 1;
        std::size_t slot = static_cast<std::size_t>(HashWords(At(index).board)) & mask;
        while (table[slot] != 0) slot = (slot + 1) & mask;
        table[slot] = entry;
    }
}

std::size_t PourSearch::HeldBytes() const {
    std::size_t bytes = chunks.size() * (kChunkMask + 1) * sizeof(Node) + table.capacity() * 8;
    for (const auto& bucket : buckets) bytes += bucket.capacity() * 4;
    return bytes;
}

SearchResult PourSearch::Fewest(const std::vector<int>& ids, int maxPours) {
    PackedBoard board;
    std::string why;
    if (!PackedBoard::Pack(ids, board, why)) return {};
    return Fewest(board, maxPours);
}

SearchResult PourSearch::AnyWin(const std::vector<int>& ids) {
    PackedBoard board;
    std::string why;
    if (!PackedBoard::Pack(ids, board, why)) return {};
    return AnyWin(board);
}

SearchResult PourSearch::Fewest(const PackedBoard& board, int maxPours) {
    return Run(board, true, maxPours);
}
SearchResult PourSearch::AnyWin(const PackedBoard& board) {
    return Run(board, false, INT_MAX);
}

SearchResult PourSearch::Finish(const PackedBoard& board, std::uint32_t end, SearchOutcome outcome) {
    SearchResult result;
    result.outcome = outcome;
    result.boards = nodeCount;
    peakBytes = std::max(peakBytes, HeldBytes());
    if (outcome != SearchOutcome::Sorted) return result;
    std::vector<std::uint32_t> chain;
    for (std::uint32_t index = end; index != kNone; index = At(index).parent) chain.push_back(index);
    std::reverse(chain.begin(), chain.end());
    PackedBoard real = board;
    for (std::size_t k = 1; k < chain.size(); ++k) {
        const auto [from, to] = FindPour(real, At(chain[k]).board);
        result.path.push_back(from + 1);
        result.path.push_back(to + 1);
    }
    result.pours = static_cast<int>(chain.size()) - 1;
    return result;
}

SearchResult PourSearch::Run(const PackedBoard& board, bool fewest, int maxPours) {
    peakBytes = 0;
    bottles = board.Bottles();
    need.fill(0);
    for (int c = 1; c <= board.Colors(); ++c) {
        const int units = board.UnitsOfColor()[static_cast<std::size_t>(c)];
        // Sorted bottles hold four units of one colour, so a colour that is not a multiple of four
        // can never be sorted.
        if (units % 4 != 0) return Finish(board, kNone, SearchOutcome::NoWay);
        need[static_cast<std::size_t>(c)] = units / 4;
    }
    Reset();
    const Words start = board.Canonical();
    const int h0 = Bound(start, bottles, need);
    const std::uint32_t root = NewNode(start, kNone, 0, h0);
    {
        std::size_t slot;
        const std::uint64_t hash = HashWords(start);
        Find(start, hash, slot);
        table[slot] = (hash >> 32 << 32) | (root + 1);
    }
    // A sorted board has bound 0 and every board with bound 0 is sorted.
    if (h0 == 0) return Finish(board, root, SearchOutcome::Sorted);
    if (h0 > maxPours) return Finish(board, kNone, SearchOutcome::NoWay);

    // Fewest orders by g + h (A*), AnyWin by h alone (greedy); both take the newest board of the lowest
    // bucket first, so pours that lower the bound are followed deep before anything else.
    auto key = [fewest](int g, int h) { return fewest ? g + h : h; };
    std::size_t level = static_cast<std::size_t>(key(0, h0));
    // Fewest's keys never fall below the level being taken (the bound drops by at most one a pour);
    // AnyWin's do, and the level follows them down.
    auto push = [this, &level](int key, std::uint32_t node) {
        const auto bucket = static_cast<std::size_t>(key);
        if (bucket >= buckets.size()) buckets.resize(bucket + 1);
        buckets[bucket].push_back(node);
        level = std::min(level, bucket);
    };
    push(key(0, h0), root);
    for (;;) {
        while (level < buckets.size() && buckets[level].empty()) ++level;
        if (level >= buckets.size()) return Finish(board, kNone, SearchOutcome::NoWay);
        const std::uint32_t index = buckets[level].back();
        buckets[level].pop_back();
        Node& node = At(index);
        // A board met again more cheaply was pushed once more; its older entries are stale.
        if (node.closed || static_cast<std::size_t>(key(node.g, node.h)) != level) continue;
        node.closed = true;
        // A sorted board pushed earlier at a higher level than its finder's is optimal when it is
        // taken: nothing below its level is left.
        if (node.h == 0) return Finish(board, index, SearchOutcome::Sorted);
        const Words current = node.board;
        const int g = node.g + 1;
        std::uint32_t found = kNone;
        bool full = false;
        // The bound of a child from the parent's sums: only two bottles change.
        int runs = 0, filled = 0, excess = 0;
        std::array<int, PackedBoard::MaxColors + 1> bottoms{};
        for (int i = 0; i < bottles; ++i) {
            const BottleInfo& info = PackedBoard::Info(current.w[static_cast<std::size_t>(i)]);
            if (info.units == 0) continue;
            runs += info.runs;
            ++filled;
            if (++bottoms[info.bottom] > need[info.bottom]) ++excess;
        }
        ForEachPour(current, bottles, [&](const Words& child, Word a, Word b, Word a2, Word b2) {
            if (found != kNone || full) return;
            const BottleInfo& from = PackedBoard::Info(a);
            const BottleInfo& to = PackedBoard::Info(b2);
            int h = runs + PackedBoard::Info(a2).runs + to.runs - from.runs - PackedBoard::Info(b).runs -
                    filled + excess;
            if (a2 == 0) {
                ++h;  // one bottle fewer holds liquid
                if (bottoms[from.bottom] > need[from.bottom]) --h;
            }
            if (b == 0) {
                --h;
                const int alike = bottoms[to.bottom] - (a2 == 0 && from.bottom == to.bottom ? 1 : 0);
                if (alike + 1 > need[to.bottom]) ++h;
            }
            // The bound is a lower bound: a child over the limit cannot be sorted within it.
            if (fewest && g + h > maxPours) return;
            const std::uint64_t hash = HashWords(child);
            std::size_t slot;
            std::uint32_t existing = Find(child, hash, slot);
            if (existing != kNone) {
                Node& seen = At(existing);
                // With a consistent bound a board taken from the lowest bucket was reached by its
                // fewest pours, so a closed board never needs reopening; AnyWin never reopens.
                if (seen.closed || !fewest || seen.g <= g) return;
                seen.g = static_cast<std::uint16_t>(g);
                seen.parent = index;
                push(key(g, h), existing);
                return;
            }
            if (nodeCount >= limit) {
                full = true;
                return;
            }
            const std::uint32_t added = NewNode(child, index, g, h);
            table[slot] = (hash >> 32 << 32) | (added + 1);
            if ((static_cast<std::size_t>(nodeCount) * 2) > table.size()) Grow();
            // A sorted child at the current bucket cannot be beaten: every other board still waiting
            // has a key (a lower bound for fewest) of at least this level.
            if (h == 0 && (!fewest || static_cast<std::size_t>(g) == level)) {
                found = added;
                return;
            }
            push(key(g, h), added);
        });
        if (found != kNone) return Finish(board, found, SearchOutcome::Sorted);
        if (full) return Finish(board, kNone, SearchOutcome::Unknown);
    }
}

}  // namespace Tarnwick::Proof
