#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "puzzle/board/BoardModel.h"
#include "puzzle/hint/HintHandler.h"
#include "puzzle/hint/ReferenceHintPlanner.h"

using Tarnwick::Hint::Board;
using Tarnwick::Puzzle::BoardModel;

namespace {

// The planner's units are colour indices (-1 empty): the model's ids less one.
Board FromModel(const BoardModel& model) {
    Board board;
    for (const auto& bottle : model.bottles)
        board.pipes.push_back(
            {bottle.units[0] - 1, bottle.units[1] - 1, bottle.units[2] - 1, bottle.units[3] - 1});
    return board;
}

// 4 units of each colour dealt over the bottles, each unit onto a random bottle with room.
BoardModel Deal(std::mt19937& random, int colors, int bottles) {
    BoardModel model;
    model.bottles.resize(static_cast<std::size_t>(bottles));
    for (int unit = 0; unit < colors * 4; ++unit) {
        auto* bottle = &model.bottles[random() % model.bottles.size()];
        while (bottle->IsFull()) bottle = &model.bottles[random() % model.bottles.size()];
        bottle->AddTop(1 + static_cast<int>(random() % static_cast<unsigned>(colors)), 1);
    }
    return model;
}

}  // namespace

TEST(HintModel, AgreesWithTheBoardModelOnEveryPour) {
    // The planner's board pours as the board model does, and its packed search finds every two-pour
    // path the plain search over that board finds, with the same board scores: the packed board is a
    // fast form of the same model.
    constexpr double kForever = std::numeric_limits<double>::infinity();
    std::mt19937 random(31337);
    int pours = 0;
    for (int round = 0; round < 3000; ++round) {
        const int colors = 1 + round % 6;
        const BoardModel model = Deal(random, colors, colors + 1 + round % 3);
        const Board board = FromModel(model);
        for (int from = 0; from < board.PipeCount(); ++from) {
            for (const Tarnwick::Hint::Move& move : board.GetPipeAvaliableMoves(from)) {
                Board next;
                ASSERT_TRUE(board.Pour(move, next));
                BoardModel after = model;
                ASSERT_GT(after.Pour(move.from, move.to).count, 0);
                ASSERT_EQ(next, FromModel(after)) << "round " << round;
                ++pours;
            }
        }
        Tarnwick::Hint::HintHandler planner({});
        planner.initBoard = board;
        planner.SetClock([] { return 0.0; });
        planner.SetLog([](const std::string&) {});
        Tarnwick::Hint::PathList found;
        planner.Run(2, kForever, found);
        const auto expected = HintTest::ReferenceRun(board, 2, kForever, [] { return 0.0; });
        ASSERT_EQ(found.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(found[i], expected[i]) << "round " << round;
    }
    EXPECT_GT(pours, 10000);
}
