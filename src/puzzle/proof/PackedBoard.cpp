/*
 * Turns a board's ids into one 16-bit word per bottle and pours, sorts and hashes those words.
 * Pack produces the start board; Canonical and SortWords bring the bottles into one order, so that
 * equality and HashWords treat permuted boards alike. Pour works from a table holding an entry for
 * every possible word. FindPour leads back, from a step between canonical boards to bottle indices
 * on the real board.
 */
#include "puzzle/proof/PackedBoard.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "puzzle/board/BoardModel.h"

namespace Tarnwick::Proof {
namespace {

// Counts units from the low nibble up to the first zero. Word 0x0211 gives units 3, bottom 1,
// topColor 2, topRun 1 and runs 2.
std::array<BottleInfo, 65536> BuildInfo() {
    std::array<BottleInfo, 65536> table{};
    for (unsigned word = 0; word < 65536; ++word) {
        BottleInfo info;
        int slots[4];
        for (int k = 0; k < 4; ++k) slots[k] = static_cast<int>((word >> (4 * k)) & 15u);
        while (info.units < 4 && slots[info.units] != 0) ++info.units;
        // Words with a hole under liquid never occur on a packed board; their entry stays as read.
        if (info.units > 0) {
            info.bottom = static_cast<std::uint8_t>(slots[0]);
            info.topColor = static_cast<std::uint8_t>(slots[info.units - 1]);
            info.runs = 1;
            for (int k = 1; k < info.units; ++k)
                if (slots[k] != slots[k - 1]) ++info.runs;
            int k = info.units - 1;
            while (k >= 0 && slots[k] == info.topColor) ++info.topRun, --k;
        }
        table[word] = info;
    }
    return table;
}

}  // namespace

// Filled during static initialisation, so initialisers of statics in other source files must not
// rely on Info or Pour.
const std::array<BottleInfo, 65536> PackedBoard::infoTable = BuildInfo();

bool PackedBoard::Pack(const std::vector<int>& ids, PackedBoard& out, std::string& why) {
    // A refused board leaves Bottles() and Colors() at 0, though words and units may already be
    // partly filled.
    out = PackedBoard();
    if (ids.size() % 4 != 0) {
        why = "a board needs four ids per bottle";
        return false;
    }
    const int bottles = static_cast<int>(ids.size() / 4);
    if (bottles > MaxBottles) {
        why = std::to_string(bottles) + " bottles (at most " + std::to_string(MaxBottles) + ")";
        return false;
    }
    std::map<int, int> renumber;
    for (int b = 0; b < bottles; ++b) {
        Word word = 0;
        int filled = 0;
        // File order is top first; the word holds the bottom unit in its low nibble.
        for (int k = 3; k >= 0; --k) {
            const int id = ids[static_cast<std::size_t>(4 * b + k)];
            if (id < 0) {
                why = "bottle " + std::to_string(b + 1) + " holds a negative id";
                return false;
            }
            if (id == 0) continue;
            // Without a hole, the units stored equal the slots passed. Ids 0, 5, 0, 7 fail at the
            // 5: two slots lie below it but only one unit was stored.
            if (filled != 3 - k) {
                why = "bottle " + std::to_string(b + 1) + " has an empty unit under liquid";
                return false;
            }
            auto [entry, added] = renumber.try_emplace(id, static_cast<int>(renumber.size()) + 1);
            // Colour numbers must fit a nibble in which 0 already means empty, so a sixteenth
            // colour is refused.
            if (entry->second > MaxColors) {
                why = "more than " + std::to_string(MaxColors) + " colours";
                return false;
            }
            word = static_cast<Word>(word | (entry->second << (4 * filled)));
            ++out.units[static_cast<std::size_t>(entry->second)];
            ++filled;
        }
        out.words.w[static_cast<std::size_t>(b)] = word;
    }
    out.bottles = bottles;
    out.colors = static_cast<int>(renumber.size());
    return true;
}

bool PackedBoard::Pack(const Puzzle::BoardModel& board, PackedBoard& out, std::string& why) {
    return Pack(board.ToLevelIds(), out, why);
}

Words PackedBoard::Canonical() const {
    Words sorted = words;
    SortWords(sorted, bottles);
    return sorted;
}

bool PackedBoard::Pour(Word& from, Word& to) {
    // Both references point into the table, so they still describe the old words after from and to
    // are rewritten.
    const BottleInfo& source = Info(from);
    const BottleInfo& target = Info(to);
    if (source.units == 0 || target.units == 4) return false;
    if (target.units != 0 && target.topColor != source.topColor) return false;
    // At least one unit moves here. Pouring 0x2211 onto 0x0222 has a run of 2 but room for 1, so
    // the words become 0x0211 and 0x2222.
    const int moved = std::min<int>(source.topRun, 4 - target.units);
    const unsigned keep = 4u * static_cast<unsigned>(source.units - moved);
    from = static_cast<Word>(from & ((1u << keep) - 1u));
    for (int k = 0; k < moved; ++k)
        to = static_cast<Word>(to | (source.topColor << (4 * (target.units + k))));
    return true;
}

bool PackedBoard::Pour(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= bottles || to >= bottles) return false;
    return Pour(words.w[static_cast<std::size_t>(from)], words.w[static_cast<std::size_t>(to)]);
}

void SortWords(Words& board, int n) {
    for (int i = 1; i < n; ++i) {
        const Word value = board.w[static_cast<std::size_t>(i)];
        int j = i;
        while (j > 0 && board.w[static_cast<std::size_t>(j - 1)] > value) {
            board.w[static_cast<std::size_t>(j)] = board.w[static_cast<std::size_t>(j - 1)];
            --j;
        }
        board.w[static_cast<std::size_t>(j)] = value;
    }
}

// Hashes all sixteen words, so those past the last bottle must stay zero for equal boards to hash
// alike. The last shift folds high bits into the low ones, from which the table slot is taken.
std::uint64_t HashWords(const Words& board) {
    std::uint64_t lanes[4];
    static_assert(sizeof(lanes) == sizeof(board.w));
    std::memcpy(lanes, board.w.data(), sizeof(lanes));
    std::uint64_t h = lanes[0] * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ lanes[1]) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 31) ^ lanes[2]) * 0x94D049BB133111EBull;
    h = (h ^ (h >> 30) ^ lanes[3]) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// Here next must be canonical. The first matching pair in index order wins, and real is left
// unchanged when there is none.
std::pair<int, int> FindPour(PackedBoard& real, const Words& next) {
    for (int from = 0; from < real.Bottles(); ++from)
        for (int to = 0; to < real.Bottles(); ++to) {
            PackedBoard trial = real;
            if (!trial.Pour(from, to) || !(trial.Canonical() == next)) continue;
            real = trial;
            return {from, to};
        }
    return {-1, -1};
}

}  // namespace Tarnwick::Proof
