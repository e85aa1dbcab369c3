// The fewest-pours search and the dead-end search against a plain breadth-first search over raw
// boards (every pour of the game's rule, bottles in their own order, nothing pruned or packed).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <unordered_map>

#include "puzzle/proof/DeadEndCheck.h"
#include "puzzle/proof/PackedBoard.h"
#include "puzzle/proof/PourSearch.h"
#include "puzzle/solver/LevelRandom.h"

using namespace Tarnwick::Proof;
using Tarnwick::AStar::LevelRandom;

namespace {

using Board = std::vector<int>;  // level-file order: four a bottle, top unit first

int Units(const Board& b, int bottle) {
    int n = 0;
    for (int k = 0; k < 4; ++k) n += b[4 * bottle + k] != 0;
    return n;
}

// The game's pour, written out plainly on the file order.
bool PlainPour(Board& b, int from, int to) {
    const int fromUnits = Units(b, from), toUnits = Units(b, to);
    if (from == to || fromUnits == 0 || toUnits == 4) return false;
    const int color = b[4 * from + 4 - fromUnits];
    if (toUnits > 0 && b[4 * to + 4 - toUnits] != color) return false;
    int run = 0;
    while (run < fromUnits && b[4 * from + 4 - fromUnits + run] == color) ++run;
    const int moved = std::min(run, 4 - toUnits);
    for (int k = 0; k < moved; ++k) {
        b[4 * from + 4 - fromUnits + k] = 0;
        b[4 * to + 3 - toUnits - k] = color;
    }
    return true;
}

bool Sorted(const Board& b) {
    for (std::size_t i = 0; i < b.size(); i += 4)
        if (!(b[i] == b[i + 1] && b[i] == b[i + 2] && b[i] == b[i + 3])) return false;
    return true;
}

std::string Key(const Board& b) {
    return std::string(b.begin(), b.end());
}

// Fewest pours by breadth-first search, -1 when no board reachable is sorted.
int PlainFewest(const Board& start) {
    std::unordered_map<std::string, int> depth{{Key(start), 0}};
    std::deque<Board> queue{start};
    const int bottles = static_cast<int>(start.size() / 4);
    while (!queue.empty()) {
        const Board board = queue.front();
        queue.pop_front();
        const int d = depth[Key(board)];
        if (Sorted(board)) return d;
        for (int from = 0; from < bottles; ++from)
            for (int to = 0; to < bottles; ++to) {
                Board next = board;
                if (PlainPour(next, from, to) && depth.emplace(Key(next), d + 1).second)
                    queue.push_back(next);
            }
    }
    return -1;
}

// Any mix of units: `colors` colours of four units over colors + empties bottles, shuffled fairly.
Board RandomBoard(LevelRandom& random, int colors, int empties) {
    std::vector<int> units;
    for (int c = 1; c <= colors; ++c) units.insert(units.end(), 4, c);
    for (int i = static_cast<int>(units.size()) - 1; i > 0; --i)
        std::swap(units[i], units[random.Range(0, i)]);
    Board board(units.begin(), units.end());
    board.insert(board.end(), 4 * empties, 0);
    return board;
}

// Boards with part-filled bottles: random pours from a shuffled board.
Board Played(LevelRandom& random, Board board, int pours) {
    const int bottles = static_cast<int>(board.size() / 4);
    for (int k = 0; k < pours; ++k)
        PlainPour(board, random.Range(0, bottles - 1), random.Range(0, bottles - 1));
    return board;
}

void ExpectReplays(const Board& start, const SearchResult& result) {
    Board board = start;
    ASSERT_EQ(result.path.size(), static_cast<std::size_t>(2 * result.pours));
    for (std::size_t k = 0; k < result.path.size(); k += 2)
        ASSERT_TRUE(PlainPour(board, result.path[k] - 1, result.path[k + 1] - 1)) << "pour " << k / 2 + 1;
    EXPECT_TRUE(Sorted(board));
}

struct Case {
    Board board;
    int fewest;  // by breadth-first search
};

// 360 boards of 2 to 5 colours and 0 to 2 empty bottles, a fifth of them part played.
const std::vector<Case>& SmallBoards() {
    static const std::vector<Case> cases = [] {
        std::vector<Case> made;
        LevelRandom random(20260611);
        for (int k = 0; k < 360; ++k) {
            const int colors = 2 + k % 4;
            const int empties = k % 3;
            Board board = RandomBoard(random, colors, empties);
            if (k % 5 == 4) board = Played(random, board, 6);
            made.push_back({board, PlainFewest(board)});
        }
        return made;
    }();
    return cases;
}

}  // namespace

TEST(PourSearch, FewestMatchesBreadthFirstOnSmallBoards) {
    PourSearch search;
    int solvable = 0;
    for (const auto& [board, expected] : SmallBoards()) {
        const SearchResult result = search.Fewest(board);
        ASSERT_NE(result.outcome, SearchOutcome::Unknown);
        ASSERT_EQ(result.pours, expected) << ::testing::PrintToString(board);
        if (expected < 0) continue;
        ++solvable;
        ExpectReplays(board, result);
    }
    // The set holds plenty of both kinds.
    EXPECT_GT(solvable, 100);
    EXPECT_LT(solvable, 330);
}

TEST(PourSearch, DeadEndOnlyWhenBreadthFirstFindsNoWay) {
    PourSearch search;
    int dead = 0;
    for (const auto& [board, fewest] : SmallBoards()) {
        const bool winnable = fewest >= 0;
        const SearchResult result = search.AnyWin(board);
        ASSERT_EQ(result.outcome, winnable ? SearchOutcome::Sorted : SearchOutcome::NoWay)
            << ::testing::PrintToString(board);
        if (winnable) ExpectReplays(board, result);
        dead += !winnable;
    }
    EXPECT_GT(dead, 30);
}

TEST(DeadEndCheck, ProvedOnlyWhereBreadthFirstAgrees) {
    // With a limit of pours left: too few is proved only where the fewest pours exceed it.
    int tooFew = 0, dead = 0;
    for (const auto& [board, fewest] : SmallBoards()) {
        const int movesLeft = fewest > 2 ? fewest - 1 - (fewest % 2) : 3;
        const DeadEndVerdict verdict = DeadEndCheck::Check(board, movesLeft);
        const DeadEndVerdict expected = fewest < 0           ? DeadEndVerdict::Dead
                                        : fewest > movesLeft ? DeadEndVerdict::TooFewPours
                                                             : DeadEndVerdict::Open;
        ASSERT_EQ(verdict, expected) << ::testing::PrintToString(board) << " fewest " << fewest;
        EXPECT_EQ(DeadEndCheck::Check(board), fewest < 0 ? DeadEndVerdict::Dead : DeadEndVerdict::Open);
        tooFew += verdict == DeadEndVerdict::TooFewPours;
        dead += verdict == DeadEndVerdict::Dead;
    }
    EXPECT_GT(tooFew, 50);
    EXPECT_GT(dead, 30);
    // A cut-off search never claims a dead end.
    LevelRandom random(11);
    EXPECT_EQ(DeadEndCheck::Check(RandomBoard(random, 12, 1), -1, 20), DeadEndVerdict::Unknown);
}

TEST(PourSearch, BoundNeverOverestimates) {
    // The bound at the start never exceeds the optimum, and is exact where no pour is wasted.
    for (const auto& [board, fewest] : SmallBoards()) {
        PackedBoard packed;
        std::string why;
        ASSERT_TRUE(PackedBoard::Pack(board, packed, why));
        std::array<int, PackedBoard::MaxColors + 1> need{};
        for (int c = 1; c <= packed.Colors(); ++c) need[c] = packed.UnitsOfColor()[c] / 4;
        if (fewest >= 0) {
            EXPECT_LE(PourSearch::Bound(packed.Canonical(), packed.Bottles(), need), fewest);
        }
    }
    // Two runs to pour away and no surplus bottom, yet a third pour is needed for want of room.
    const Board crossed = {2, 1, 1, 1, 1, 2, 2, 2, 0, 0, 0, 0};
    PackedBoard packed;
    std::string why;
    ASSERT_TRUE(PackedBoard::Pack(crossed, packed, why));
    std::array<int, PackedBoard::MaxColors + 1> need{0, 1, 1};
    EXPECT_EQ(PourSearch::Bound(packed.Canonical(), 3, need), 2);
    EXPECT_EQ(PourSearch().Fewest(crossed).pours, 3);
}

TEST(PourSearch, EdgeBoards) {
    PourSearch search;
    // Already sorted, including a board of empty bottles only.
    EXPECT_EQ(search.Fewest({1, 1, 1, 1, 0, 0, 0, 0}).pours, 0);
    EXPECT_EQ(search.AnyWin({0, 0, 0, 0}).outcome, SearchOutcome::Sorted);
    // A colour of five units can never be sorted.
    EXPECT_EQ(search.Fewest({1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}).outcome, SearchOutcome::NoWay);
    // Two full bottles crossed, no room: no pour at all.
    EXPECT_EQ(search.AnyWin({1, 2, 1, 2, 2, 1, 2, 1}).outcome, SearchOutcome::NoWay);
    // Boards that do not pack are not answered.
    EXPECT_EQ(search.Fewest({1, 0, 1, 1}).outcome, SearchOutcome::Unknown);
    EXPECT_EQ(search.Fewest(std::vector<int>(4 * 17, 0)).outcome, SearchOutcome::Unknown);
}

TEST(PourSearch, GivesUpAtItsLimitWithoutAnAnswer) {
    LevelRandom random(5);
    const Board board = RandomBoard(random, 9, 2);
    PourSearch tiny(50);
    EXPECT_EQ(tiny.Fewest(board).outcome, SearchOutcome::Unknown);
    PourSearch roomy;
    EXPECT_NE(roomy.Fewest(board).outcome, SearchOutcome::Unknown);
}
