#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "puzzle/hint/HintHandler.h"
#include "puzzle/hint/PathList.h"
#include "puzzle/hint/ReferenceHintPlanner.h"

using Tarnwick::Hint::Board;
using Tarnwick::Hint::HintColor;
using Tarnwick::Hint::HintHandler;
using Tarnwick::Hint::HintPipe;
using Tarnwick::Hint::Move;
using Tarnwick::Hint::Path;
using Tarnwick::Hint::PathList;

namespace {

constexpr int E = Board::kEmpty;
constexpr double kForever = std::numeric_limits<double>::infinity();

// A planner on a board given directly in the planner's own model (bottom unit first). It lists every
// path, as the plain search does, unless told to merge transpositions.
HintHandler Planner(const std::vector<Board::Pipe>& pipes, std::vector<std::string>* log = nullptr,
                    bool mergeTranspositions = false) {
    HintHandler planner({});
    planner.initBoard.pipes = pipes;
    planner.SetMergeTranspositions(mergeTranspositions);
    planner.SetClock([] { return 0.0; });
    planner.SetLog([log](const std::string& line) {
        if (log) log->push_back(line);
    });
    return planner;
}

std::vector<Path> All(const PathList& list) {
    std::vector<Path> paths;
    for (std::size_t i = 0; i < list.size(); ++i) paths.push_back(list[i]);
    return paths;
}

// Each read moves the clock on by one second.
struct CountingClock {
    double now = 0.0;
    double operator()() { return now++; }
};

// 4 units of each colour spread over `pipes` bottles at random; some bottles end up part full.
Board RandomBoard(std::mt19937& random, int colors, int pipes) {
    Board board;
    board.pipes.assign(pipes, Board::Pipe{E, E, E, E});
    std::vector<int> filled(pipes, 0);
    for (int unit = 0; unit < colors * 4; ++unit) {
        int pipe;
        do pipe = static_cast<int>(random() % pipes);
        while (filled[pipe] == 4);
        board.pipes[pipe][filled[pipe]++] = static_cast<int>(random() % colors);
    }
    return board;
}

}  // namespace

TEST(HintHandler, BuildsItsBoardFromTheScreenBottles) {
    const HintColor blue{0.1f, 0.2f, 0.9f, 1.0f}, red{0.9f, 0.1f, 0.1f, 1.0f}, green{0.1f, 0.8f, 0.2f, 1.0f};
    std::vector<std::string> log;
    // Runs top first, as the screen stacks them.
    HintHandler planner({HintPipe{{{red, 1}, {blue, 2}}}, HintPipe{}, HintPipe{{{green, 1}, {red, 3}}},
                         HintPipe{{{blue, 0}, {green, 2}, {red, 3}}}});
    EXPECT_EQ(planner.colors, (std::vector<HintColor>{blue, red, green})) << "first appearance, bottom up";
    EXPECT_EQ(planner.initBoard.pipes,
              (std::vector<Board::Pipe>{{0, 0, 1, E}, {E, E, E, E}, {1, 1, 1, 2}, {1, 1, 1, 2}}))
        << "an empty run is skipped; a fifth unit does not fit";
    EXPECT_EQ(planner.GetColorIndex(HintColor{0.1f, 0.2f, 0.9f, 0.5f}), 3) << "alpha counts";
    EXPECT_EQ(planner.GetColorIndex(red), 1);

    // Level order: top unit first, 0 empty; a stray 0 between units does not leave a hole.
    const HintHandler fromIds = HintHandler::FromLevelIds({0, 5, 7, 7, 0, 0, 0, 0, 5, 0, 7, 7, 9});
    EXPECT_EQ(fromIds.initBoard.pipes, (std::vector<Board::Pipe>{{0, 0, 1, E}, {E, E, E, E}, {0, 0, 1, E}}));
    EXPECT_EQ(fromIds.colors, (std::vector<HintColor>{HintColor::FromColorId(7), HintColor::FromColorId(5)}));
}

TEST(HintHandler, BoardsWithoutAPlan) {
    const std::vector<std::vector<Board::Pipe>> boards = {
        // No run fits anywhere.
        {{0, 1, 0, 1}, {1, 0, 1, 0}},
        // The only pours would move a bottle's single run into an empty bottle.
        {{0, 0, E, E}, {1, 1, E, E}, {E, E, E, E}},
        // Already solved.
        {{0, 0, 0, 0}, {E, E, E, E}},
    };
    for (const auto& pipes : boards) {
        std::vector<std::string> log;
        HintHandler planner = Planner(pipes, &log);
        PathList paths;
        EXPECT_FALSE(planner.Run(8, 0.25, paths));
        EXPECT_TRUE(paths.empty());
        EXPECT_TRUE(log.empty()) << "no log line without a path";
    }
}

TEST(HintHandler, OnePourFromAWin) {
    // Bottle 0's run onto bottle 2 fills it and solves the board.
    HintHandler planner = Planner({{0, 0, 0, E}, {1, 1, 1, 1}, {0, E, E, E}, {E, E, E, E}});
    PathList paths;
    ASSERT_TRUE(planner.Run(8, kForever, paths));
    EXPECT_EQ(paths.back().moves, (std::vector<Move>{{0, 2, 1 + 6 + 40}}));
    EXPECT_EQ(paths.back().boardScore, 100 + 2);
    EXPECT_EQ(paths.size(), 1u) << "a winning pour ends the call that found it";
}

TEST(HintHandler, BestIsTheShortestWin) {
    // Wins in two and in three pours score alike; the shorter one sorts last.
    HintHandler planner = Planner({{3, 0, E, E}, {0, 0, 0, E}, {3, 3, 3, E}, {E, E, E, E}});
    PathList paths;
    ASSERT_TRUE(planner.Run(8, kForever, paths));
    EXPECT_EQ(paths.back().moves, (std::vector<Move>{{0, 1, 24}, {0, 2, 45}}));
    EXPECT_EQ(paths.back().boardScore, 102);
    ASSERT_GT(paths.size(), 1u);
    EXPECT_EQ(paths[paths.size() - 2].boardScore, 102);
    EXPECT_GT(paths[paths.size() - 2].moves.size(), 2u);
}

TEST(HintHandler, OneStepGivesTheFirstLegalPour) {
    std::vector<std::string> log;
    HintHandler planner =
        Planner({{0, 1, 1, E}, {1, E, E, E}, {E, E, E, E}, {2, 2, 1, E}, {0, 0, 0, 0}}, &log);
    int reads = 0;
    // The search starts at 10 s; the log line reports the time of the last read.
    planner.SetClock([&reads] { return reads++ == 0 ? 10.0 : 10.125; });
    PathList paths;
    ASSERT_TRUE(planner.Run(1, 0.25, paths));
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths.back().moves, (std::vector<Move>{{0, 1, 25}}));
    EXPECT_EQ(paths.back().boardScore, 99);
    EXPECT_EQ(paths.back().maxMoveCount, 1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"HintHandler: 0.125 s, paths: 1, best: [(0 => 1 : 25)] count: 1, "
                                        "boardScore: 99, moveScore: 25"}));
}

TEST(HintHandler, FindsWhatThePlainSearchFinds) {
    // Random boards, small enough for the plain search: the same paths, scores and order.
    std::mt19937 random(20261222);
    int compared = 0;
    for (int round = 0; round < 120; ++round) {
        const int colors = 1 + round % 5;
        const int pipes = colors + static_cast<int>(random() % 3);
        const Board board = RandomBoard(random, colors, std::max(pipes, 2));
        const int moveLimit = colors <= 3 ? 1 + round % 7 : 1 + round % 4;
        const std::vector<Path> expected =
            HintTest::ReferenceRun(board, moveLimit, kForever, [] { return 0.0; });
        HintHandler planner = Planner(board.pipes);
        PathList paths;
        EXPECT_EQ(planner.Run(moveLimit, kForever, paths), !expected.empty());
        ASSERT_EQ(All(paths), expected) << "round " << round;
        compared += static_cast<int>(expected.size());
    }
    EXPECT_GT(compared, 1000);
}

TEST(HintHandler, DeadlineCutsTheSearchLikeThePlainOne) {
    // The clock moves one second per read, so a time limit of k + 0.5 lets exactly k search calls in.
    // Read only every third call, it stands still in between.
    std::mt19937 random(7);
    const Board board = RandomBoard(random, 4, 6);
    HintHandler planner = Planner(board.pipes);
    PathList full;
    planner.Run(6, kForever, full);
    ASSERT_GT(full.size(), 200u);
    for (const int readEvery : {1, 3}) {
        for (const double timeLimit : {0.0, 1.5, 2.5, 17.5, 400.5}) {
            planner.SetClock(CountingClock{}, readEvery);
            PathList paths;
            planner.Run(6, timeLimit, paths);
            EXPECT_TRUE(planner.LastRun().reachedDeadline);
            EXPECT_LT(paths.size(), full.size());
            // The plain search reads on every call: the first read is the start, then the stride.
            auto strided = [inner = CountingClock{}, reads = 0, last = 0.0, readEvery]() mutable {
                if (reads++ == 0 || (reads - 2) % readEvery == 0) last = inner();
                return last;
            };
            EXPECT_EQ(All(paths), HintTest::ReferenceRun(board, 6, timeLimit, strided))
                << timeLimit << " every " << readEvery;
        }
    }
}

TEST(HintHandler, OddRequests) {
    std::mt19937 random(11);
    const Board board = RandomBoard(random, 3, 5);
    const auto plain = [&](int moveLimit) {
        return HintTest::ReferenceRun(board, moveLimit, kForever, [] { return 0.0; });
    };
    std::vector<std::string> log;
    HintHandler planner = Planner(board.pipes, &log);
    PathList paths;
    // A step limit below 1 still takes one pour, as the rule "steps left - 1 < 1" reads.
    planner.Run(0, kForever, paths);
    EXPECT_EQ(All(paths)[0].moves, plain(1)[0].moves);
    // A time limit that is not a number counts as none left.
    EXPECT_FALSE(planner.Run(8, std::numeric_limits<double>::quiet_NaN(), paths));

    // Too many bottles: no plan, and a line saying why.
    log.clear();
    HintHandler crowded =
        Planner(std::vector<Board::Pipe>(HintHandler::kMaxPipes + 1, Board::Pipe{0, 1, E, E}), &log);
    EXPECT_FALSE(crowded.Run(1, kForever, paths));
    EXPECT_EQ(log, (std::vector<std::string>{"HintHandler: 65 bottles are too many to plan for"}));
}

TEST(HintHandler, DailySizedBoardMatchesThePlainSearch) {
    // Nine colours and two empty bottles, shuffled: a board like the game's, searched as the button does.
    std::mt19937 random(42);
    std::vector<int> units;
    for (int color = 0; color < 9; ++color) units.insert(units.end(), 4, color);
    std::shuffle(units.begin(), units.end(), random);
    Board board;
    for (int pipe = 0; pipe < 9; ++pipe) {
        board.pipes.push_back(
            {units[pipe * 4], units[pipe * 4 + 1], units[pipe * 4 + 2], units[pipe * 4 + 3]});
    }
    board.pipes.push_back({E, E, E, E});
    board.pipes.push_back({E, E, E, E});
    HintHandler planner = Planner(board.pipes);
    PathList paths;
    ASSERT_TRUE(planner.Run(8, kForever, paths));
    EXPECT_EQ(All(paths), HintTest::ReferenceRun(board, 8, kForever, [] { return 0.0; }));
}

TEST(HintHandler, MergedTranspositionsKeepTheBestPath) {
    // Boards met again are not searched again: fewer paths, the same best one. The boards run from
    // tiny to daily-sized, with part-full bottles, so wins, dead ends and ties all come up.
    std::mt19937 random(5150);
    std::uint64_t merged = 0;
    for (int round = 0; round < 60; ++round) {
        const int colors = 2 + round % 8;
        const Board board = RandomBoard(random, colors, colors + 1 + static_cast<int>(random() % 3));
        const int moveLimit = colors <= 6 ? 1 + round % 8 : 4 + round % 3;
        HintHandler every = Planner(board.pipes);
        HintHandler fast = Planner(board.pipes, nullptr, true);
        PathList all, fewer;
        const bool found = every.Run(moveLimit, kForever, all);
        ASSERT_EQ(fast.Run(moveLimit, kForever, fewer), found) << "round " << round;
        if (!found) continue;
        EXPECT_EQ(fewer.back(), all.back()) << "round " << round;
        EXPECT_LE(fewer.size(), all.size());
        merged += fast.LastRun().transpositions;
    }
    EXPECT_GT(merged, 100u) << "the boards should meet themselves again";
}

TEST(HintPathList, SortsLikeComparingPaths) {
    // Small lists sort by comparison, big ones by counting; wide score ranges fall back to comparison.
    // The biggest list spans several storage blocks.
    struct Case {
        std::size_t count;
        int boardRange, moveRange;
    };
    for (const Case c : {Case{12, 3, 4}, Case{5000, 5, 60}, Case{3000, 30000, 30000}, Case{70000, 8, 300}}) {
        std::mt19937 random(static_cast<unsigned>(c.count));
        PathList list;
        list.Clear(8);
        std::vector<Path> expected;
        for (std::size_t i = 0; i < c.count; ++i) {
            const int count = 1 + static_cast<int>(random() % 3);
            const int moveScore = static_cast<int>(random() % c.moveRange);
            const int boardScore = 90 + static_cast<int>(random() % c.boardRange);
            // Distinct moves tell equal-keyed paths apart; earlier moves go through shared prefixes.
            std::uint32_t prefix = PathList::kRoot;
            Path path(8);
            for (int k = 0; k + 1 < count; ++k) {
                const Move move{k, k + 1, 7};
                prefix = list.AddPrefix(prefix, move);
                path.moves.push_back(move);
            }
            const Move last{static_cast<int>(i % 251), static_cast<int>(i / 251 % 251),
                            static_cast<int>(i / 63001)};
            list.Add(prefix, last, count, moveScore, boardScore);
            path.moves.push_back(last);
            path.moveScore = moveScore;
            path.boardScore = boardScore;
            expected.push_back(path);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Path& a, const Path& b) { return a.CompareTo(b) < 0; });
        list.Sort();
        // The best can be read before the full order is worked out, and agrees with it.
        EXPECT_EQ(list.back(), expected.back());
        EXPECT_EQ(list.FirstMove(c.count - 1), expected.back().moves.front());
        ASSERT_EQ(All(list), expected) << c.count;
        EXPECT_EQ(list.back(), expected.back());
        EXPECT_EQ(list.FirstMove(0), expected.front().moves.front());
    }
}
