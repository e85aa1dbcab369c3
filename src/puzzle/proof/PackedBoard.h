#pragma once
// PackedBoard: a board as the exhaustive searches keep it. One 16-bit word per bottle (four 4-bit slots,
// bottom unit in the low nibble, 0 = empty), colours renumbered 1.. by first appearance. Bottles are
// interchangeable for both questions these searches answer (how few pours, and whether any), so a
// board's canonical form is its words sorted: boards that differ only in bottle order are one state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Puzzle {
class BoardModel;
}

namespace Tarnwick::Proof {

using Word = std::uint16_t;

struct Words {
    static constexpr int Max = 16;
    std::array<Word, Max> w{};
    bool operator==(const Words&) const = default;
};

// What the searches need to know of one bottle word, looked up once per word.
struct BottleInfo {
    std::uint8_t units = 0;     // 0..4
    std::uint8_t topColor = 0;  // 0 for an empty bottle
    std::uint8_t topRun = 0;    // units in the top run
    std::uint8_t bottom = 0;    // colour of the bottom unit, 0 when empty
    std::uint8_t runs = 0;      // runs in the bottle
    bool Complete() const { return units == 4 && runs == 1; }
};

class PackedBoard {
  public:
    static constexpr int MaxBottles = Words::Max;
    static constexpr int MaxColors = 15;

    // Level-file order (four ids a bottle, top unit first, empty units first). False with a reason
    // when the board has too many bottles or colours, a hole under liquid, or a negative id.
    static bool Pack(const std::vector<int>& ids, PackedBoard& out, std::string& why);
    // The game's board model, the way every board reaches the searches in the game.
    static bool Pack(const Puzzle::BoardModel& board, PackedBoard& out, std::string& why);

    int Bottles() const { return bottles; }
    const Words& Raw() const { return words; }
    Word At(int i) const { return words.w[static_cast<std::size_t>(i)]; }
    int Colors() const { return colors; }
    // Units of each packed colour (index 1..Colors()).
    const std::array<int, MaxColors + 1>& UnitsOfColor() const { return units; }

    // The bottles' words in ascending order; equal for boards that are bottle permutations.
    Words Canonical() const;

    static const BottleInfo& Info(Word word) { return infoTable[word]; }
    // The player's pour between two words: as much of the source's top run as fits. False (words
    // unchanged) when the game refuses it.
    static bool Pour(Word& from, Word& to);
    // The same on this board's bottles.
    bool Pour(int from, int to);

  private:
    static const std::array<BottleInfo, 65536> infoTable;

    Words words;
    int bottles = 0;
    int colors = 0;
    std::array<int, MaxColors + 1> units{};
};

// Sorts the first n words ascending (n <= 16, nearly sorted in practice).
void SortWords(Words& board, int n);
std::uint64_t HashWords(const Words& board);

// The pour from a (canonical) board to the next one, found by replaying every pour on the real board
// `real` (which it applies). (-1, -1) when no pour leads there.
std::pair<int, int> FindPour(PackedBoard& real, const Words& next);

}  // namespace Tarnwick::Proof
