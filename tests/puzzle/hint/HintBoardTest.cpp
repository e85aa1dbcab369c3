/*
 * Tests the board and path types behind the hint search: what a bottle reports, which pours are
 * proposed and with what score, what a pour does, how a board is rated and how paths are ordered.
 * Colours start at 0 here, so an empty slot has its own constant, kEmpty, and cannot be written as
 * 0. Proposing and pouring follow different rules: a proposed pour must fit its whole run, while
 * Pour moves as much as there is room for.
 */
#include <gtest/gtest.h>

#include "puzzle/hint/Board.h"
#include "puzzle/hint/Path.h"

using Tarnwick::Hint::Board;
using Tarnwick::Hint::Move;
using Tarnwick::Hint::Path;

namespace {

constexpr int E = Board::kEmpty;

Board Make(const std::vector<Board::Pipe>& pipes) {
    return Board{pipes};
}

// Bottom unit first. 0: two runs; 1: one unit; 2: empty; 3: a single top unit of 1; 4: full.
const Board kMixed = Make({{0, 1, 1, E}, {1, E, E, E}, {E, E, E, E}, {2, 2, 1, E}, {0, 0, 0, 0}});

}  // namespace

TEST(HintBoard, BottleQueries) {
    const Board board = Make({{E, E, E, E}, {0, 0, 1, 1}, {2, 2, 2, 2}, {0, 1, E, E}, {3, 3, 3, E}});
    struct Case {
        int pipe, top, count, empty;
        bool finished, isEmpty;
    };
    // An empty bottle counts as finished and reports colour -1. Three equal units with one free
    // slot do not count as finished.
    for (const Case c :
         {Case{0, -1, 0, 4, true, true}, Case{1, 1, 2, 0, false, false}, Case{2, 2, 4, 0, true, false},
          Case{3, 1, 1, 2, false, false}, Case{4, 3, 3, 1, false, false}}) {
        EXPECT_EQ(board.GetTopColor(c.pipe), c.top) << c.pipe;
        EXPECT_EQ(board.GetTopColorCount(c.pipe), c.count) << c.pipe;
        EXPECT_EQ(board.GetTopEmptyCount(c.pipe), c.empty) << c.pipe;
        EXPECT_EQ(board.PipeFinished(c.pipe), c.finished) << c.pipe;
        EXPECT_EQ(board.PipeIsEmpty(c.pipe), c.isEmpty) << c.pipe;
    }
    EXPECT_FALSE(board.BoardWin());
    EXPECT_TRUE(Make({{E, E, E, E}, {2, 2, 2, 2}}).BoardWin());
    // With no bottles there is nothing left to sort, so the board is won.
    EXPECT_TRUE(Make({}).BoardWin());
}

TEST(HintBoard, MovesAndTheirScores) {
    // Onto the same colour: e + 2r + 20, +20 more when the pour empties the source; into an empty
    // bottle: e + 2r, and never for a bottle of one run; the whole run must fit.
    struct Case {
        int from;
        std::vector<Move> moves;
    };
    // In these scores e is the number of free slots in the source and r the length of its top run.
    // Bottle 0 has e 1 and r 2: 1 + 4 + 20 = 25 onto bottle 1 and 5 into the empty one, while
    // bottle 3 has too little room. Bottle 1 has e 3 and r 1, and the pour empties it: 3 + 2 + 20
    // + 20 = 45.
    const std::vector<Case> cases = {
        {0, {{0, 1, 25}, {0, 2, 5}}},
        {1, {{1, 0, 45}, {1, 3, 45}}},
        {2, {}},
        {3, {{3, 0, 23}, {3, 1, 23}, {3, 2, 3}}},
        {4, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(kMixed.GetPipeAvaliableMoves(c.from), c.moves) << c.from;
}

TEST(HintBoard, PourMovesWhatFits) {
    const Board board = Make({{0, 1, 1, 1}, {2, 1, E, E}, {E, E, E, E}, {1, 1, 1, 1}, {2, E, E, E}});
    Board next;
    // Only two of the three 1s fit, so the run is split and one stays behind. The result goes to
    // next.
    ASSERT_TRUE(board.Pour(Move{0, 1, 0}, next));
    EXPECT_EQ(next.pipes[0], (Board::Pipe{0, 1, E, E}));
    EXPECT_EQ(next.pipes[1], (Board::Pipe{2, 1, 1, 1}));
    EXPECT_EQ(board.pipes[0], (Board::Pipe{0, 1, 1, 1})) << "the source board is left alone";

    ASSERT_TRUE(board.Pour(Move{4, 2, 0}, next));
    EXPECT_EQ(next.pipes[2], (Board::Pipe{2, E, E, E}));
    // True means that the pour is allowed, not that something moved, so a caller that needs
    // progress has to compare the boards.
    EXPECT_TRUE(board.Pour(Move{0, 3, 0}, next)) << "a full target of the same colour takes nothing";
    EXPECT_EQ(next, board);

    EXPECT_FALSE(board.Pour(Move{0, 4, 0}, next)) << "top colours differ";
    EXPECT_FALSE(board.Pour(Move{2, 1, 0}, next)) << "empty source";
    EXPECT_FALSE(board.Pour(Move{0, 9, 0}, next)) << "off the board";
}

TEST(HintBoard, Score) {
    struct Case {
        Board board;
        int score;
    };
    // A board starts at 100, loses 1 for each colour change inside a bottle and for each further
    // bottle with the same bottom colour, and gains 1 for each completed bottle. 0,1,0,1 has three
    // changes and gives 97; three bottles with 0 at the bottom cost 2 and give 98.
    const std::vector<Case> cases = {
        // Solved with two full bottles: 100 + 2.
        {Make({{0, 0, 0, 0}, {E, E, E, E}, {1, 1, 1, 1}}), 102},
        // Two colour changes, one full bottle, colour 0 at the bottom of two bottles.
        {kMixed, 100 - 2 + 1 - 1},
        {Make({{0, 1, 0, 1}}), 97},
        {Make({{0, E, E, E}, {0, 0, E, E}, {0, E, E, E}, {1, E, E, E}}), 98},
    };
    for (const Case& c : cases) EXPECT_EQ(c.board.GetScore(), c.score);
}

TEST(HintPath, OrderCopyAndText) {
    Path a(8);
    a.Push(Move{0, 3, 27});
    a.Push(Move{1, 0, 5});
    a.Score(101);
    // The sum of the pushed scores, 27 + 5; the board score is kept apart.
    EXPECT_EQ(a.moveScore, 32);
    EXPECT_EQ(a.FirstMove(), (Move{0, 3, 27}));
    EXPECT_EQ(a.ToString(), "[(0 => 3 : 27),(1 => 0 : 5)] count: 2, boardScore: 101, moveScore: 32");

    const Path branch = a.Branch();
    EXPECT_EQ(branch.moves, a.moves);
    EXPECT_EQ(branch.moveScore, 32);
    EXPECT_EQ(branch.maxMoveCount, 8);
    // A branch takes over the moves, their score and the limit, but not the board score, which
    // belongs to the position reached and must be set again after the next move.
    EXPECT_EQ(branch.boardScore, 0);

    Path shorter(8);
    shorter.Push(Move{2, 1, 40});
    shorter.Score(101);
    EXPECT_LT(a.CompareTo(shorter), 0) << "equal board scores: more moves sort first";
    shorter.Score(100);
    // The lower board score sorts first, so an ascending sort leaves the best boards at the end.
    EXPECT_GT(a.CompareTo(shorter), 0) << "board score decides first";
    Path same = a;
    EXPECT_EQ(a.CompareTo(same), 0);
    // Board score and move count are equal here, so only the move score, 32 against 40, can
    // decide.
    same.moveScore = 40;
    EXPECT_LT(a.CompareTo(same), 0) << "then the lower move score first";
}
