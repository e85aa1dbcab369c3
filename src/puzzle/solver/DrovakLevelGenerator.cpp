/*
 * Turns a seed and a level number into a solved level file. RandomLevel shuffles ids in level-file
 * order, InitGameState flips them into board order, Solve searches, and GetMinSteps stores the
 * outcome back in the level. DailyLevel repeats this on one random stream until a board is solved,
 * and GetRandomLevel runs it over a range of numbers as parallel jobs, each writing its own file.
 * GetInitLevel goes the other way, from a file back to ids.
 */
#include "puzzle/solver/DrovakLevelGenerator.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "puzzle/astar/AStar.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/solver/BoardSearch.h"
#include "puzzle/solver/DrovakSolver.h"
#include "puzzle/solver/ParallelJobs.h"

namespace Tarnwick::AStar {

using Utility::LevelFile;

DrovakLevelGenerator::Level DrovakLevelGenerator::RandomLevel(int colorPipeCount, int emptyPipeCount,
                                                              LevelRandom& random) {
    Level level;
    for (int color = 1; color <= colorPipeCount; ++color)
        for (int unit = 0; unit < GameState::perNum; ++unit) level.ids.push_back(color);
    // The partner is drawn from all but the last position; that bias is part of the level format's
    // history and is kept so a seed gives the boards it always gave.
    const int length = static_cast<int>(level.ids.size());
    // Range needs a lower bound no higher than its upper one, which length - 2 meets only from two
    // ids up.
    if (length >= 2) {
        for (int i = 0; i < length; ++i) {
            const int j = random.Range(0, length - 2);
            if (j != i) std::swap(level.ids[i], level.ids[j]);
        }
    }
    // Clamped before the multiplication, since a negative count cast to size_t would become a huge
    // one.
    level.ids.insert(level.ids.end(),
                     static_cast<std::size_t>(std::max(emptyPipeCount, 0)) * GameState::perNum, 0);
    return level;
}

AStarResult<GameState> DrovakLevelGenerator::Solve(const GameState& board, int maxLoop) {
    if (BoardSearch::Fits(board)) {
        // One searcher per thread, because a search writes to its own arena, table and heap. It
        // outlives the call, so the loop limit must be set each time or the previous caller's
        // would still apply.
        thread_local BoardSearch search;
        search.SetMaxLoop(maxLoop);
        return search.Solve(board);
    }
    DrovakSolver solver;
    AStar<GameState, DrovakComparable> engine(solver);
    engine.SetMaxLoop(maxLoop);
    return engine.Solve(board);
}

AStarResult<GameState> DrovakLevelGenerator::GetMinSteps(Level& level, int maxLoop) {
    AStarResult<GameState> result = Solve(InitGameState(level.ids), maxLoop);
    level.minSteps = result.StepCount;
    level.hintPath = GetHintPath(result.Path);
    return result;
}

// Compares neighbouring boards slot by slot: the bottle that lost units is the source, the one
// that gained them the target. If slots 2 and 3 empty while 8 and 9 fill, the pair is 3 / 4 + 1 =
// 1 and 9 / 4 + 1 = 3. Fewer than two boards give an empty path.
std::vector<int> DrovakLevelGenerator::GetHintPath(const std::vector<GameState>& gs) {
    std::vector<int> path;
    for (std::size_t k = 1; k < gs.size(); ++k) {
        const GameState& before = gs[k - 1];
        const GameState& after = gs[k];
        int source = 0;
        int target = 0;
        for (std::size_t slot = 0; slot < before.State.size() && slot < after.State.size(); ++slot) {
            const int bottle = static_cast<int>(slot) / GameState::perNum + 1;
            if (before.State[slot] != 0 && after.State[slot] == 0) source = bottle;
            if (before.State[slot] == 0 && after.State[slot] != 0) target = bottle;
        }
        path.push_back(source);
        path.push_back(target);
    }
    return path;
}

DrovakLevelGenerator::Level DrovakLevelGenerator::GetRandomLevelWithMinSteps(int colorPipeCount,
                                                                             int emptyPipeCount,
                                                                             LevelRandom& random) {
    Level level = RandomLevel(colorPipeCount, emptyPipeCount, random);
    GetMinSteps(level);
    return level;
}

DrovakLevelGenerator::Level DrovakLevelGenerator::DailyLevel(std::uint64_t seed, int number) {
    LevelRandom random = LevelRandom::ForLevel(seed, DailyStream, static_cast<std::uint64_t>(number));
    // Rejected boards advance the same stream, so each retry differs yet the seed and number still
    // fix the final level.
    while (true) {
        const int colors = random.Range(7, 10);
        Level level = GetRandomLevelWithMinSteps(colors, 2, random);
        if (level.minSteps >= 0) return level;
    }
}

void DrovakLevelGenerator::GetRandomLevel(int from, int to, const std::string& folder, std::uint64_t seed,
                                          int jobs) {
    // The error_code overload does not throw, so a failed lookup ends in the same runtime_error as
    // a missing folder.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("output folder \"" + folder + "\" does not exist");
    const int count = to - from + 1;
    // Jobs share no random state: each level's stream comes from seed and number alone, so
    // scheduling cannot change a board.
    ParallelJobs::Run(count, jobs, [&](int k) {
        const int number = from + k;
        WriteLevelFile((std::filesystem::path(folder) / LevelFile::DailyFileName(number)).string(),
                       DailyLevel(seed, number));
    });
}

GameState DrovakLevelGenerator::InitGameState(const std::vector<int>& puzzle) {
    const int pipes = static_cast<int>(puzzle.size()) / GameState::perNum;
    GameState state(pipes);
    // File order is top first and board order bottom first, so ids 0, 1, 1, 1 become 1, 1, 1, 0,
    // with the gap on top.
    for (int b = 0; b < pipes; ++b)
        state.SetWater(b, {puzzle[4 * b + 3], puzzle[4 * b + 2], puzzle[4 * b + 1], puzzle[4 * b]});
    return state;
}

std::vector<int> DrovakLevelGenerator::GetInitLevel(int level, const std::string& folder) {
    const auto path =
        std::filesystem::path(folder) / LevelFile::NumberedFileName(LevelFile::NumberedFileNumber(level));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return LevelFile::Read(text.str()).ids;
}

GameState DrovakLevelGenerator::InitGameState(int level, const std::string& folder) {
    return InitGameState(GetInitLevel(level, folder));
}

LevelData DrovakLevelGenerator::ToLevelData(const Level& level) {
    LevelData data;
    data.ids = level.ids;
    data.minSteps = level.minSteps;
    data.hintPath = level.hintPath;
    data.Init();
    return data;
}

void DrovakLevelGenerator::WriteLevelFile(const std::string& path, const Level& level) {
    const std::string text = LevelFile::Write(ToLevelData(level));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << LevelFile::ByteOrderMark << text;
    // Closing flushes the buffer, so a write that fails only then is still caught by the check
    // below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace Tarnwick::AStar
