#pragma once
// DrovakLevelGenerator: the offline level producer's core. Builds shuffled boards, solves them with the
// A* solver, records the solution's length and pours, and writes daily challenge level files. The game
// never runs it; it reads the files it makes.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/astar/AStarResult.h"
#include "puzzle/level/LevelData.h"
#include "puzzle/solver/LevelRandom.h"
#include "puzzle/state/GameState.h"

namespace Tarnwick::AStar {

class DrovakLevelGenerator {
  public:
    struct Level {
        std::vector<int> hintPath;  // (source, target) pairs of 1-based bottle numbers
        std::vector<int> ids;       // level-file order: four per bottle, top unit first
        int minSteps = 0;           // pours in hintPath; -1 when unsolved
    };

    // colorPipeCount colours of four units, shuffled, then emptyPipeCount empty bottles.
    static Level RandomLevel(int colorPipeCount, int emptyPipeCount, LevelRandom& random);
    // Solves level.ids, fills minSteps and hintPath, and returns the search's result. maxLoop bounds the
    // search's passes: past it the search stops unsolved with UseLoop above maxLoop.
    static AStarResult<GameState> GetMinSteps(Level& level, int maxLoop = INT_MAX);
    // Bottle-number pairs of the pours between consecutive boards.
    static std::vector<int> GetHintPath(const std::vector<GameState>& gs);
    static Level GetRandomLevelWithMinSteps(int colorPipeCount, int emptyPipeCount, LevelRandom& random);

    // Daily level `number` of the run with `seed`: 7 to 10 colours and 2 empty bottles, drawn again until
    // the solver solves it (an unsolved board would get a move limit of 0).
    static Level DailyLevel(std::uint64_t seed, int number);
    // Writes "C_Level_{n}.txt" for n = from..to into folder, which must exist; throws std::runtime_error.
    static void GetRandomLevel(int from, int to, const std::string& folder, std::uint64_t seed, int jobs = 1);

    // Level-file order to board order (each group of four reversed).
    static GameState InitGameState(const std::vector<int>& puzzle);
    // The ids of numbered level `level` from a folder of level files, mapped as the game maps numbers.
    static std::vector<int> GetInitLevel(int level, const std::string& folder);
    static GameState InitGameState(int level, const std::string& folder);

    // The A* search of a board: the packed engine when the board fits it, else the generic one.
    static AStarResult<GameState> Solve(const GameState& board, int maxLoop = INT_MAX);

    static LevelData ToLevelData(const Level& level);
    // UTF-8 byte-order mark plus the enciphered level; throws std::runtime_error on a write failure.
    static void WriteLevelFile(const std::string& path, const Level& level);

    static constexpr std::uint64_t DailyStream = 1;
    static constexpr std::uint64_t NumberedStream = 2;
};

}  // namespace Tarnwick::AStar
