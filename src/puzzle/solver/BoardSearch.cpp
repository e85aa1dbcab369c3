/*
 * Searches for a sequence of pours that sorts a board, with A* over boards packed into one 16-bit
 * word per bottle. Solve packs the start and then repeatedly pops the node of smallest F, tests
 * whether it is sorted and expands it. Nodes live in chunks and refer to each other by index; a
 * hash table finds a board already met, and a binary heap orders the open ones. Each open node
 * records its heap position, so a cheaper way to it can be applied in place. BuildResult follows
 * the parent links back to the start.
 */
#include "puzzle/solver/BoardSearch.h"

#include <algorithm>
#include <cstring>

#include "puzzle/solver/DrovakComparable.h"

namespace Tarnwick::AStar {
namespace {

// What the search asks of one bottle word.
struct WordInfo {
    int fill;    // filled slots
    int top;     // top colour (0 for an empty bottle)
    int run;     // size of the top run
    int bottom;  // bottom colour
    int score;   // colour changes, minus 1 when full of one colour: this bottle's share of H
};

inline int Nibble(std::uint16_t word, int k) {
    return (word >> (4 * k)) & 0xF;
}

// Finds fill from the highest set bit, which is why the empty word returns early: __builtin_clz is
// undefined for 0. For 0x0211 the highest bit is 9, so fill is 9 / 4 + 1 = 3, top 2, run 1 and
// score 1; for 0x1111 the score is -1.
WordInfo ComputeInfo(std::uint16_t word) {
    WordInfo info{};
    if (word == 0) return info;
    info.fill = (31 - __builtin_clz(static_cast<unsigned>(word))) / 4 + 1;
    info.top = Nibble(word, info.fill - 1);
    info.bottom = word & 0xF;
    int k = info.fill - 1;
    while (k >= 0 && Nibble(word, k) == info.top) --k, ++info.run;
    for (int s = 1; s < info.fill; ++s) info.score += Nibble(word, s) != Nibble(word, s - 1);
    if (info.run == 4) info.score -= 1;
    return info;
}

// Every possible bottle word worked out once: fill, top, run, bottom and score packed in 17 bits.
const std::vector<std::uint32_t>& InfoTable() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> out(1u << 16);
        for (std::uint32_t word = 0; word < out.size(); ++word) {
            const WordInfo info = ComputeInfo(static_cast<std::uint16_t>(word));
            // Info and Score unpack with these same shifts, so the three must change together. The
            // score is stored plus one, as 0..4, because -1 would set every upper bit.
            out[word] = static_cast<std::uint32_t>(info.fill) | static_cast<std::uint32_t>(info.top) << 3 |
                        static_cast<std::uint32_t>(info.run) << 7 |
                        static_cast<std::uint32_t>(info.bottom) << 10 |
                        static_cast<std::uint32_t>(info.score + 1) << 14;
        }
        return out;
    }();
    return table;
}

inline WordInfo Info(const std::uint32_t* table, std::uint16_t word) {
    const std::uint32_t packed = table[word];
    return WordInfo{static_cast<int>(packed & 7), static_cast<int>(packed >> 3 & 15),
                    static_cast<int>(packed >> 7 & 7), static_cast<int>(packed >> 10 & 15),
                    static_cast<int>(packed >> 14) - 1};
}

inline int Score(const std::uint32_t* table, std::uint16_t word) {
    return static_cast<int>(table[word] >> 14) - 1;
}

// Folds the 128-bit product to 64 bits. A zero operand gives zero, so Hash first XORs each lane
// with a constant; otherwise a lane of empty bottles would cancel the lane paired with it.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

// Checks what Solve takes for granted. Slot 0 is the bottom, so a bottle 3, 3, 0, 0 passes while
// 3, 0, 3, 0 has liquid above a gap and fails. Colours are limited because each must fit in four
// bits beside 0 for empty.
bool BoardSearch::Fits(const GameState& board) {
    if (board.PipeNums < 0 || board.PipeNums > MaxPipes) return false;
    std::vector<int> colors;
    for (int p = 0; p < board.PipeNums; ++p) {
        bool emptySeen = false;
        for (int k = 0; k < GameState::perNum; ++k) {
            const int v = board.State[p * GameState::perNum + k];
            if (v == 0) {
                emptySeen = true;
                continue;
            }
            if (emptySeen) return false;
            if (std::find(colors.begin(), colors.end(), v) == colors.end()) colors.push_back(v);
        }
    }
    return colors.size() <= static_cast<std::size_t>(MaxColors);
}

// Counts capacity, not use: chunks and the heap's storage are kept from one Solve to the next.
std::size_t BoardSearch::MemoryBytes() const {
    return chunks.size() * (sizeof(Node) << kChunkBits) + table.capacity() * sizeof(Slot) +
           heap.capacity() * sizeof(HeapEntry);
}

// Bottle order counts here: the words are hashed as they stand, without sorting, so the path keeps
// each bottle in its place.
std::uint32_t BoardSearch::Hash(const Packed& board) {
    std::uint64_t lanes[4];
    std::memcpy(lanes, board.words.data(), sizeof(lanes));
    const std::uint64_t h = Mix(lanes[0] ^ 0xa0761d6478bd642full, lanes[1] ^ 0xe7037ed1a0b428dbull) ^
                            Mix(lanes[2] ^ 0x8ebc6af09c88c6e3ull, lanes[3] ^ 0x589965cc75374cc3ull);
    return static_cast<std::uint32_t>(Mix(h, 0x1d8e4e27c47d124full));
}

void BoardSearch::ResetTable() {
    constexpr std::size_t kSmall = 1u << 10;
    // A table beyond 65536 slots is swapped for a small one, since assign would keep its memory; a
    // smaller one is cleared at its present size. Sizes must stay powers of two, because the
    // probes use size - 1 as a mask.
    if (table.size() > (1u << 16)) {
        std::vector<Slot>(kSmall).swap(table);
    } else {
        table.assign(std::max(table.size(), kSmall), Slot{0, 0});
    }
    tableUsed = 0;
}

// Linear probing: entries are never removed during a search, so the first free slot proves the
// board absent. Insert keeps free slots in the table, without which this loop might not end.
std::uint32_t BoardSearch::Find(const Packed& board, std::uint32_t hash) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = table[i];
        if (slot.node == 0) return kNone;
        if (slot.hash == hash && At(slot.node - 1).board == board) return slot.node - 1;
    }
}

// The caller must know the board is absent, as duplicates are not looked for. The table grows
// before it would pass 70 percent: with 1024 slots, on the 717th insertion.
void BoardSearch::Insert(std::uint32_t hash, std::uint32_t node) {
    if ((tableUsed + 1) * 10 > table.size() * 7) Grow();
    const std::size_t mask = table.size() - 1;
    std::size_t i = hash & mask;
    while (table[i].node != 0) i = (i + 1) & mask;
    table[i] = Slot{hash, node + 1};
    ++tableUsed;
}

void BoardSearch::Grow() {
    std::vector<Slot> old(table.size() * 2, Slot{0, 0});
    old.swap(table);
    const std::size_t mask = table.size() - 1;
    // The stored hashes are enough to place the entries again, so no board is read, and tableUsed
    // stays as it was.
    for (const Slot& slot : old) {
        if (slot.node == 0) continue;
        std::size_t i = slot.hash & mask;
        while (table[i].node != 0) i = (i + 1) & mask;
        table[i] = slot;
    }
}

std::uint32_t BoardSearch::NewNode(const Packed& board, std::uint32_t parent, int g, int h) {
    const std::size_t index = nodeCount++;
    if ((index >> kChunkBits) >= chunks.size()) chunks.push_back(std::make_unique<Node[]>(1u << kChunkBits));
    // Chunks are reused by later searches, so every field has to be set here. Until Push the node
    // counts as not in the heap.
    Node& node = At(static_cast<std::uint32_t>(index));
    node.board = board;
    node.parent = parent;
    node.heapPos = kClosed;
    node.g = g;
    node.h = h;
    return static_cast<std::uint32_t>(index);
}

// The heap: "greater" means a smaller F, exactly as the generic engine's CompareTo orders nodes.
void BoardSearch::Place(int position, const HeapEntry& entry) {
    // The entry and its node's heapPos are written together; Expand relies on heapPos to find the
    // entry it must lower.
    heap[position] = entry;
    At(entry.node).heapPos = static_cast<std::uint32_t>(position);
}

void BoardSearch::Push(std::uint32_t node) {
    const Node& n = At(node);
    // The entry carries its own copy of F, so sifting compares entries without reading nodes.
    heap.push_back(HeapEntry{n.g + n.h, node});
    At(node).heapPos = static_cast<std::uint32_t>(heap.size() - 1);
    SiftUp(static_cast<int>(heap.size()) - 1);
}

// The heap must not be empty. The last entry takes the root's place and sinks; kClosed then marks
// the popped node as expanded for good.
std::uint32_t BoardSearch::Pop() {
    const std::uint32_t top = heap[0].node;
    const HeapEntry last = heap.back();
    heap.pop_back();
    if (!heap.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    At(top).heapPos = kClosed;
    return top;
}

void BoardSearch::SiftUp(int position) {
    const HeapEntry moving = heap[position];
    while (position > 0) {
        const int parent = (position - 1) / 2;
        // Strict, so an entry does not pass a parent of equal F. Such ties decide which board is
        // popped first, and with it which path is found.
        if (!(moving.f < heap[parent].f)) break;
        Place(position, heap[parent]);
        position = parent;
    }
    Place(position, moving);
}

void BoardSearch::SiftDown(int position) {
    const int count = static_cast<int>(heap.size());
    const HeapEntry moving = heap[position];
    while (true) {
        const int left = 2 * position + 1;
        const int right = left + 1;
        if (left >= count) break;
        int next;
        if (right < count) {
            // The right child rises only when strictly smaller than the left. With 9 moving above
            // 7 and 7, the left one goes up.
            if (moving.f > heap[left].f)
                next = heap[right].f < heap[left].f ? right : left;
            else if (moving.f > heap[right].f)
                next = right;
            else
                break;
        } else {
            if (!(moving.f > heap[left].f)) break;
            next = left;
        }
        Place(position, heap[next]);
        position = next;
    }
    Place(position, moving);
}

void BoardSearch::Expand(std::uint32_t index) {
    const Node parentNode = At(index);
    const Packed& board = parentNode.board;
    // Within Expand this name hides the member table, which Find and Insert use for hashing.
    const std::uint32_t* table = InfoTable().data();
    WordInfo info[MaxPipes];
    int bottomCount[MaxColors + 1] = {};
    // Targets as bit sets, so each source visits only the bottles it may pour into, in ascending order.
    std::uint32_t topMask[MaxColors + 1] = {};  // bottles by top colour (0: empty bottles)
    std::uint32_t roomMask[4] = {};             // bottles with at least k free slots (a moving run is 1-3)
    for (int p = 0; p < pipes; ++p) {
        info[p] = Info(table, board.words[p]);
        if (info[p].fill > 0) ++bottomCount[info[p].bottom];
        topMask[info[p].top] |= 1u << p;
        const int room = 4 - info[p].fill;
        roomMask[1] |= static_cast<std::uint32_t>(room >= 1) << p;
        roomMask[2] |= static_cast<std::uint32_t>(room >= 2) << p;
        roomMask[3] |= static_cast<std::uint32_t>(room >= 3) << p;
    }
    const int childG = parentNode.g + 1;
    for (int i = 0; i < pipes; ++i) {
        const WordInfo& from = info[i];
        // A run of 4 is a finished bottle, and moving it would only change which bottle holds it.
        if (from.fill == 0 || from.run == 4) continue;
        const int num = from.run;
        const int color = from.top;
        // The run as it lands: num copies of the colour, from the target's first free slot.
        const std::uint16_t runBits = static_cast<std::uint16_t>((0x1111u & ((1u << (4 * num)) - 1)) * color);
        // Keeps the slots below the run. From 0x0221 the run is two units of colour 2, so runBits
        // is 0x0022 and newFrom is 0x0001.
        const std::uint16_t newFrom =
            static_cast<std::uint16_t>(board.words[i] & ((1u << (4 * (from.fill - num))) - 1));
        const bool fromEmpties = from.fill == num;
        const int fromDelta = Score(table, newFrom) - from.score;
        // Candidates show the same colour on top or are empty, and have room for the whole run:
        // partial pours are not tried. The loop step clears the lowest bit. With bits 1, 2 and 3
        // matching, room in 2 and 3, and source 1, it visits 2 and then 3.
        for (std::uint32_t targets = (topMask[color] | topMask[0]) & roomMask[num] & ~(1u << i); targets != 0;
             targets &= targets - 1) {
            const int j = __builtin_ctz(targets);
            const WordInfo& to = info[j];
            // The run goes in directly above the target's liquid: 0x0023 with runBits 0x0022
            // becomes 0x2223.
            const std::uint16_t newTo =
                static_cast<std::uint16_t>(board.words[j] | (runBits << (4 * to.fill)));
            // The change in the number of bottles beyond the first that share a bottom colour.
            // Emptying one of three such bottles onto liquid takes the extras from 2 to 1, so -1;
            // emptying the only one changes nothing. When the run moves from one bottle's bottom
            // to another's, the count stays the same.
            int bottoms = 0;
            if (fromEmpties && to.fill != 0)
                bottoms = -1 + (bottomCount[color] == 1);
            else if (!fromEmpties && to.fill == 0)
                bottoms = 1 - (bottomCount[color] == 0);
            // Only the two changed bottles are rescored, so the terms used here must match those
            // of DrovakComparable::Heuristic, which gives the root its value.
            const int childH = parentNode.h + fromDelta + Score(table, newTo) - to.score + bottoms;
            Packed child = board;
            child.words[i] = newFrom;
            child.words[j] = newTo;
            const std::uint32_t hash = Hash(child);
            const std::uint32_t found = Find(child, hash);
            if (found == kNone) {
                const std::uint32_t node = NewNode(child, index, childG, childH);
                Insert(hash, node);
                Push(node);
                continue;
            }
            Node& existing = At(found);
            // Expanded boards are not reopened, and an equal G keeps the earlier parent. This test
            // must precede the use of heapPos, since kClosed is no heap index.
            if (existing.heapPos == kClosed || childG >= existing.g) continue;
            existing.g = childG;
            existing.parent = index;
            const int position = static_cast<int>(existing.heapPos);
            // H depends on the board alone and stays. The entry's copy of F must fall along with
            // G, or the heap would go on ordering by the old cost.
            heap[position].f = childG + existing.h;
            SiftUp(position);
            SiftDown(position);
        }
    }
}

// Expects a board that Fits accepts. It resets the state of the previous search, so one object can
// serve many searches, one at a time.
AStarResult<GameState> BoardSearch::Solve(const GameState& start) {
    nodeCount = 0;
    expanded = 0;
    curLoopCount = 0;
    heap.clear();
    ResetTable();
    pipes = start.PipeNums;

    // Colours are renumbered 1..k; the search only ever compares colours, so the result is unchanged.
    colorIds.fill(0);
    int colors = 0;
    Packed board{};
    for (int p = 0; p < pipes; ++p) {
        for (int k = 0; k < GameState::perNum; ++k) {
            const int v = start.State[p * GameState::perNum + k];
            if (v == 0) continue;
            // Stops at the colour's number, or one past the last for a new colour. Slots 7, 7, 3,
            // 0 become 1, 1, 2, 0, the word 0x0211.
            int packed = 1;
            while (packed <= colors && colorIds[packed] != v) ++packed;
            if (packed > colors) colorIds[++colors] = v;
            board.words[p] = static_cast<std::uint16_t>(board.words[p] | (packed << (4 * k)));
        }
    }
    const std::uint32_t root = NewNode(board, kNone, 0, DrovakComparable::Heuristic(start));
    Insert(Hash(board), root);
    Push(root);
    while (!heap.empty()) {
        const int pass = curLoopCount;
        curLoopCount = pass + 1;
        // The count is raised before the test, so a search stopped by the limit reports maxLoop +
        // 1 loops, while one that runs out of boards reports at most maxLoop.
        if (pass >= maxLoop) break;
        const std::uint32_t node = Pop();
        bool finished = true;
        for (int p = 0; p < pipes && finished; ++p) {
            const std::uint16_t w = At(node).board.words[p];
            // A bottle is done when empty or when all four slots equal the bottom one: 0x2222 is 2
            // * 0x1111, but 0x0222 is not.
            finished = w == 0 || w == static_cast<std::uint16_t>((w & 0xF) * 0x1111u);
        }
        if (finished) return BuildResult(node);
        ++expanded;
        Expand(node);
    }
    return BuildResult(kNone);
}

// Restores the original colour ids. colorIds[0] stays 0, so empty slots come back as 0.
GameState BoardSearch::Unpack(const Packed& board) const {
    GameState state(pipes);
    for (int p = 0; p < pipes; ++p)
        for (int k = 0; k < GameState::perNum; ++k)
            state.State[p * GameState::perNum + k] = colorIds[Nibble(board.words[p], k)];
    return state;
}

// Given kNone, fills in only the loop count.
AStarResult<GameState> BoardSearch::BuildResult(std::uint32_t end) const {
    AStarResult<GameState> result;
    result.UseLoop = curLoopCount;
    if (end == kNone) return result;
    result.Success = true;
    result.StepCount = At(end).g;
    result.TotalCost = static_cast<float>(At(end).g);
    result.Path.resize(static_cast<std::size_t>(At(end).g) + 1);
    std::uint32_t node = end;
    // Filled from the back, since parents lead from the end to the start. Expanded nodes keep
    // their G, so the chain holds exactly G + 1 boards: two pours give Path[2], Path[1] and
    // Path[0], the start.
    for (std::size_t k = result.Path.size(); k-- > 0 && node != kNone; node = At(node).parent)
        result.Path[k] = Unpack(At(node).board);
    return result;
}

}  // namespace Tarnwick::AStar
