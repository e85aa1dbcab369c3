/*
 * Checks the rules of the puzzle board: the queries on one bottle, pours from the top or through
 * the tap, pours in flight, undo, and the solved and stuck tests. Boards are mostly compared whole
 * after a pour, so a unit that strays into another bottle is noticed too. The last two tests hold
 * the model against the solver's flat board and the packed board over many random boards, with
 * fixed seeds so that a failing round comes back.
 */
#include <gtest/gtest.h>

#include <random>

#include "puzzle/board/BoardModel.h"
#include "puzzle/proof/PackedBoard.h"
#include "puzzle/state/GameHelper.h"
#include "puzzle/state/GameState.h"

using Tarnwick::Puzzle::BoardModel;
using Tarnwick::Puzzle::Bottle;
using UndoResult = BoardModel::UndoResult;

namespace Tarnwick::Puzzle {
// Failures read as level ids, top unit first.
void PrintTo(const BoardModel& model, std::ostream* out) {
    // GoogleTest finds PrintTo by the namespace of its argument, so both overloads must stay in
    // Tarnwick::Puzzle, outside the unnamed namespace below.
    for (int id : model.ToLevelIds()) *out << id << ",";
}
void PrintTo(const Bottle& bottle, std::ostream* out) {
    PrintTo(BoardModel({bottle}), out);
}
}  // namespace Tarnwick::Puzzle

namespace {

// Bottles given bottom unit first.
BoardModel Board(const std::vector<std::vector<int>>& bottles) {
    BoardModel model;
    for (const auto& units : bottles) {
        Bottle bottle;
        for (std::size_t k = 0; k < units.size(); ++k) bottle.units[k] = units[k];
        model.bottles.push_back(bottle);
    }
    return model;
}

// 4 units of each colour spread over `bottles` (at least `colors`) bottles at random; some end up part
// full or empty.
BoardModel RandomBoard(std::mt19937& random, int colors, int bottles) {
    std::vector<std::vector<int>> units(static_cast<std::size_t>(bottles));
    // Each unit draws its colour on its own, so the total of colors * 4 units is fixed but the
    // count per colour is not.
    for (int unit = 0; unit < colors * 4; ++unit) {
        std::size_t b;
        // A full bottle is drawn again. With at least `colors` bottles there is room for every
        // unit, so the loop ends; with exactly `colors` they all end up full.
        do b = random() % static_cast<unsigned>(bottles);
        while (units[b].size() == 4);
        units[b].push_back(1 + static_cast<int>(random() % static_cast<unsigned>(colors)));
    }
    return Board(units);
}

}  // namespace

TEST(BoardModel, BottleQueries) {
    struct Case {
        std::vector<int> units;
        int free, topType, topRun, bottomType, bottomRun;
        bool done, completed;
    };
    // IsDone holds for an empty bottle and for a full one of one colour, IsCompleted only for the
    // second. Three 4s are neither, as one unit is still free.
    const std::vector<Case> cases = {
        {{}, 4, 0, 0, 0, 0, true, false},          {{1, 1, 2, 2}, 0, 2, 2, 1, 2, false, false},
        {{3, 3, 3, 3}, 0, 3, 4, 3, 4, true, true}, {{1, 2}, 2, 2, 1, 1, 1, false, false},
        {{4, 4, 4}, 1, 4, 3, 4, 3, false, false},
    };
    for (const Case& c : cases) {
        const Bottle b = Board({c.units})[0];
        EXPECT_EQ(b.Free(), c.free);
        EXPECT_EQ(b.TopType(), c.topType);
        EXPECT_EQ(b.TopRun(), c.topRun);
        EXPECT_EQ(b.BottomType(), c.bottomType);
        EXPECT_EQ(b.BottomRun(), c.bottomRun);
        EXPECT_EQ(b.IsDone(), c.done);
        EXPECT_EQ(b.IsCompleted(), c.completed);
    }
    // Runs go from the top down, each as colour then length: one 2, then two 1s.
    EXPECT_EQ(Board({{1, 1, 2}})[0].Runs(), (std::vector<Bottle::Run>{{2, 1}, {1, 2}}));
}

TEST(BoardModel, LevelIdsStackFromTheBottom) {
    // Top unit first, empty units first; a stray empty unit under liquid is skipped, as the screen stacks it.
    const BoardModel model = BoardModel::FromLevelIds({0, 0, 2, 1, 3, 3, 3, 3, 0, 0, 0, 0, 1, 0, 2, 2, 9});
    ASSERT_EQ(model.Count(), 4) << "trailing ids that do not fill a bottle are ignored";
    EXPECT_EQ(model, Board({{1, 2}, {3, 3, 3, 3}, {}, {2, 2, 1}}));
    // Writing back moves the empty units on top: the last bottle came in as 1,0,2,2 and leaves as
    // 0,1,2,2.
    EXPECT_EQ(model.ToLevelIds(), (std::vector<int>{0, 0, 2, 1, 3, 3, 3, 3, 0, 0, 0, 0, 0, 1, 2, 2}));
}

TEST(BoardModel, PourRule) {
    // 0: runs 1,1 under 2; 1: one 2; 2: empty; 3: full of 2; 4: 2 under three 1s; 5: empty; 6: one 1 free.
    const BoardModel board = Board({{1, 1, 2}, {2}, {}, {2, 2, 2, 2}, {2, 1, 1, 1}, {}, {2, 2, 1}});
    struct Case {
        int from, to;
        bool bottom;
        int amount;
        const char* why;
    };
    // The amount is the smaller of the pouring run and the target's free units, and zero if the
    // colours differ. Bottle 4 has three 1s on top and bottle 6 one free unit, so one moves.
    const std::vector<Case> cases = {
        {0, 1, false, 1, "onto the same colour"},
        {0, 2, false, 1, "into an empty bottle"},
        {0, 3, false, 0, "onto a full bottle, even of the same colour"},
        {4, 6, false, 1, "a run of 3 into 1 free unit is split"},
        {4, 1, false, 0, "colours differ"},
        {2, 5, false, 0, "from an empty bottle into an empty one is allowed and moves nothing"},
        {2, 1, false, 0, "from an empty bottle"},
        {0, 0, false, 0, "onto itself"},
        {0, 9, false, 0, "off the board"},
        {4, 1, true, 1, "through the tap the bottom run pours"},
        {0, 1, true, 0, "through the tap the bottom colour must match"},
        {0, 2, true, 2, "the whole bottom run into an empty bottle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.PourAmount(c.from, c.to, c.bottom), c.amount) << c.why;
        // CanPour and a positive amount agree but for one pair, empty bottle 2 into empty bottle
        // 5, so CanPour alone does not mean that units move.
        EXPECT_EQ(board.CanPour(c.from, c.to, c.bottom), c.amount > 0 || (c.from == 2 && c.to == 5)) << c.why;
        BoardModel after = board;
        const Move move = after.Pour(c.from, c.to, c.bottom);
        EXPECT_EQ(move.count, c.amount) << c.why;
        if (c.amount == 0) {
            EXPECT_EQ(after, board) << c.why;
        }
    }
    BoardModel split = board;
    split.Pour(4, 6);
    EXPECT_EQ(split, Board({{1, 1, 2}, {2}, {}, {2, 2, 2, 2}, {2, 1, 1}, {}, {2, 2, 1, 1}}));
    BoardModel tap = board;
    // The tap takes the 2 from under the three 1s of bottle 4; the 1s sink to the bottom, and the
    // 2 lands on top of bottle 1.
    EXPECT_EQ(tap.Pour(4, 1, true), Move(4, 1, 1, true));
    EXPECT_EQ(tap[4], Board({{1, 1, 1}})[0]);
    EXPECT_EQ(tap[1], Board({{2, 2}})[0]);
}

TEST(BoardModel, PoursInFlightCountAsLanded) {
    // Two bottles pour 2 units of colour 1 each into one empty bottle while the first is still flowing.
    BoardModel board = Board({{2, 1, 1}, {3, 1, 1}, {}, {1}});
    // Start moves the units in the bottles at once and notes the move in inFlight, so bottle 2
    // counts as completed further down before either pour has landed. Settled is true again once
    // Land has been called for both.
    const Move first = board.Start(0, 2);
    EXPECT_EQ(first, Move(0, 2, 2, false));
    EXPECT_EQ(board.PourAmount(3, 2), 1) << "the receiving bottle counts the units on their way";
    // Bottle 0 gave up its 1s at Start, so its top is now the 2.
    EXPECT_EQ(board.PourAmount(0, 2), 0) << "colour 2 cannot land on the colour still flowing in";
    const Move second = board.Start(1, 2);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(board.PourAmount(3, 2), 0) << "full once both have landed";
    EXPECT_TRUE(board[2].IsCompleted());
    EXPECT_EQ(board.inFlight, (std::vector<Move>{first, second}));
    board.Land(first);
    EXPECT_FALSE(board.Settled());
    board.Land(second);
    EXPECT_TRUE(board.Settled());
    // Bottle 3 holds a 1 and bottle 0 a 2. A refused pour left in the list would keep the board
    // from settling.
    EXPECT_TRUE(board.Start(3, 0).count == 0 && board.Settled()) << "a refused pour never flies";
}

TEST(BoardModel, UndoReversesEveryPour) {
    std::mt19937 random(515);
    int undone = 0;
    for (int round = 0; round < 400; ++round) {
        // Rounds divisible by three have as many bottles as colours, so those boards are full and
        // allow no pour; the spare bottles of the other rounds give the undos.
        const int colors = 2 + round % 5;
        const BoardModel board = RandomBoard(random, colors, colors + round % 3);
        for (const bool bottom : {false, true}) {
            for (int from = 0; from < board.Count(); ++from) {
                for (int to = 0; to < board.Count(); ++to) {
                    BoardModel after = board;
                    const Move move = after.Pour(from, to, bottom);
                    if (move.count == 0) continue;
                    ASSERT_EQ(after.Undo(move), UndoResult::Done);
                    ASSERT_EQ(after, board) << "round " << round << " " << from << "->" << to;
                    ++undone;
                }
            }
        }
    }
    // Empty pours are skipped above, so this floor keeps the test from passing with hardly a pour
    // undone.
    EXPECT_GT(undone, 2000);
}

TEST(BoardModel, DamagedUndoChangesNothing) {
    const BoardModel board = Board({{1, 1, 1}, {1, 1}, {}, {2, 2, 2, 2}});
    struct Case {
        Move move;
        UndoResult result;
    };
    // NoRoom: two units would go back to bottle 0, which has one place free. NothingToTakeBack
    // covers both an empty target and a count of 0.
    for (const Case c :
         {Case{{0, 7, 1, false}, UndoResult::NotOnBoard}, Case{{1, 1, 1, false}, UndoResult::NotOnBoard},
          Case{{0, 2, 1, false}, UndoResult::NothingToTakeBack},
          Case{{0, 1, 0, false}, UndoResult::NothingToTakeBack}, Case{{0, 1, 2, false}, UndoResult::NoRoom},
          Case{{2, 3, 4, false}, UndoResult::Done}}) {
        BoardModel after = board;
        EXPECT_EQ(after.Undo(c.move), c.result) << c.move.from << "->" << c.move.to;
        if (c.result != UndoResult::Done) {
            EXPECT_EQ(after, board);
        }
    }
    BoardModel more = board;
    ASSERT_EQ(more.Undo({2, 1, 3, false}), UndoResult::Done) << "never more than the target's top run";
    EXPECT_EQ(more, Board({{1, 1, 1}, {}, {1, 1}, {2, 2, 2, 2}}));
}

TEST(BoardModel, SolvedAndStuck) {
    struct Case {
        BoardModel board;
        bool solved, stuck;
    };
    // Solved and stuck are judged apart: a sorted board with an empty bottle is not stuck, as that
    // bottle takes any run. In {2, 1}, {2, 1, 1} the single 1 fits the free unit of the other
    // bottle.
    const std::vector<Case> cases = {
        {Board({}), true, true},  // no bottle: nothing fits anywhere
        {Board({{}, {}}), true, false},
        {Board({{1, 1, 1, 1}, {}, {2, 2, 2, 2}}), true, false},
        {Board({{1, 1}, {}}), false, false},
        // Every bottle holds liquid and no whole top run fits onto its colour.
        {Board({{1, 2, 2, 2}, {2, 1, 1, 1}}), false, true},
        {Board({{1, 2, 2}, {2, 1, 1, 1}}), false, true},
        {Board({{2, 1}, {2, 1, 1}}), false, false},
        // A full bottle of one colour never fits anywhere.
        {Board({{1, 1, 1, 1}, {2, 1, 1, 1}}), false, true},
        {Board({{1, 2, 2}, {2, 1, 1, 1}, {}}), false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].board.IsSolved(), cases[i].solved) << i;
        EXPECT_EQ(cases[i].board.IsStuck(), cases[i].stuck) << i;
    }
}

TEST(BoardModel, SolverBoardAgrees) {
    // The solver's flat board reads the same bottles, and its successors are the model's whole-run pours.
    using Tarnwick::AStar::GameHelper;
    using Tarnwick::AStar::GameState;
    std::mt19937 random(77);
    for (int round = 0; round < 2000; ++round) {
        const int colors = 1 + round % 6;
        const BoardModel board = RandomBoard(random, colors, colors + 1 + round % 3);
        GameState state(board.Count());
        for (int b = 0; b < board.Count(); ++b)
            state.SetWater(b, {board[b].units.begin(), board[b].units.end()});
        EXPECT_EQ(state.IsFinished(), board.IsSolved());
        std::vector<GameState> expected;
        for (const Move& pour : board.LegalPours()) {
            // The solver leaves out split runs and moving a completed bottle into an empty one, so
            // the model's pours are thinned out the same way.
            if (pour.count != board[pour.from].TopRun() || pour.count == 4) continue;
            BoardModel after = board;
            after.Pour(pour.from, pour.to);
            GameState next(after.Count());
            for (int b = 0; b < after.Count(); ++b)
                next.SetWater(b, {after[b].units.begin(), after[b].units.end()});
            // A board reached twice is listed once, at its first place. The lists are compared in
            // order, so LegalPours must go through the pairs as the solver does.
            if (next != state && std::find(expected.begin(), expected.end(), next) == expected.end())
                expected.push_back(next);
        }
        ASSERT_EQ(GameHelper::AvavilablePour(state), expected) << "round " << round;
    }
}

TEST(BoardModel, PackedBoardAgrees) {
    // The exhaustive searches' packed board is a fast form of the model: every pour between every two
    // bottles of a few thousand random boards is allowed, refused and carried out alike.
    using Tarnwick::Proof::PackedBoard;
    const auto unpack = [](const PackedBoard& packed) {
        BoardModel model;
        for (int b = 0; b < packed.Bottles(); ++b) {
            Bottle bottle;
            // Each unit takes four bits with the bottom one lowest: 0x0211 unpacks to 1, 1, 2, 0.
            // Colours therefore cannot go above 15.
            for (int k = 0; k < 4; ++k)
                bottle.units[static_cast<std::size_t>(k)] = (packed.At(b) >> (4 * k)) & 15;
            model.bottles.push_back(bottle);
        }
        return model;
    };
    std::mt19937 random(4242);
    int pours = 0;
    for (int round = 0; round < 3000; ++round) {
        const int colors = 1 + round % 8;
        PackedBoard packed;
        std::string why;
        ASSERT_TRUE(
            PackedBoard::Pack(RandomBoard(random, colors, colors + round % 4).ToLevelIds(), packed, why))
            << why;
        // The model comes from the packed board, not from the random one, so that bottle numbers
        // mean the same on both sides.
        const BoardModel board = unpack(packed);
        for (int from = 0; from < board.Count(); ++from) {
            for (int to = 0; to < board.Count(); ++to) {
                PackedBoard trial = packed;
                BoardModel after = board;
                const bool poured = trial.Pour(from, to);
                ASSERT_EQ(poured, after.Pour(from, to).count > 0)
                    << "round " << round << " " << from << "->" << to;
                // Compared after a refused pour as well, so a refusal must leave the packed board
                // untouched.
                ASSERT_EQ(unpack(trial), after) << "round " << round << " " << from << "->" << to;
                pours += poured ? 1 : 0;
            }
        }
    }
    EXPECT_GT(pours, 10000);
}
