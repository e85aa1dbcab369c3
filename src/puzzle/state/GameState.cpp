/*
 * Stores the board as one flat array, where layer k of bottle p sits at p * 4 + k, and hands
 * single bottles to the shared bottle queries as pointers to their first slot. Pours find the top
 * units through those queries and change the array in place. Comparison, hash and text all read
 * the same array, so bottle order counts.
 */
#include "puzzle/state/GameState.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "puzzle/board/Bottle.h"

namespace Tarnwick::AStar {

// A negative count gives an empty array instead of wrapping to a huge size.
GameState::GameState(int pipeNums)
    : PipeNums(pipeNums), State(static_cast<std::size_t>(std::max(pipeNums, 0)) * perNum, 0) {}

void GameState::SetWater(int index, const std::vector<int>& waterState) {
    for (int k = 0; k < perNum; ++k)
        State[index * perNum + k] = k < static_cast<int>(waterState.size()) ? waterState[k] : 0;
}

int GameState::EmptyNum(int pipeIndex) const {
    return Puzzle::Units::Free(&State[pipeIndex * perNum]);
}

int GameState::TopNum(int pipeIndex) const {
    return Puzzle::Units::TopRun(&State[pipeIndex * perNum]);
}

bool GameState::IsTopSame(int index1, int index2) const {
    return Puzzle::Units::TopsMatch(&State[index1 * perNum], &State[index2 * perNum]);
}

void GameState::DoPour(int from, int to, int num) {
    // Both tops are looked up again for each unit because every swap moves them. Pouring 2 from
    // 1,2,2,0 onto 3,2,0,0 swaps layer 2 with layer 2, then layer 1 with layer 3. An empty source
    // or full target would put the index outside its bottle.
    for (int k = 0; k < num; ++k) {
        const int source = from * perNum + perNum - 1 - EmptyNum(from);
        const int target = to * perNum + perNum - EmptyNum(to);
        std::swap(State[source], State[target]);
    }
}

void GameState::SwapPipe(int index1, int index2) {
    for (int k = 0; k < perNum; ++k) std::swap(State[index1 * perNum + k], State[index2 * perNum + k]);
}

GameState GameState::Copy() const {
    return *this;
}

int GameState::WaterColor(int pipeIndex, int layerIndex) const {
    // Too large an index is clamped: bottle 9 of 5 reads bottle 4.
    pipeIndex = std::min(pipeIndex, PipeNums - 1);
    layerIndex = std::min(layerIndex, perNum - 1);
    return State[pipeIndex * perNum + layerIndex];
}

bool GameState::IsFinished() const {
    for (int p = 0; p < PipeNums; ++p)
        if (!Puzzle::Units::Done(&State[p * perNum])) return false;
    return true;
}

std::string GameState::ToString() const {
    std::string text;
    for (int p = 0; p < PipeNums; ++p) {
        for (int k = 0; k < perNum; ++k) {
            text += std::to_string(State[p * perNum + k]);
            text += k + 1 < perNum ? "," : ";";
        }
    }
    return text;
}

void GameState::LogState() const {
    std::string line = "{";
    for (int p = 0; p < PipeNums; ++p) {
        line += "{";
        for (int k = 0; k < perNum; ++k) line += std::to_string(State[p * perNum + k]) + ",";
        line += "}, ";
    }
    line += "}";
    std::printf("%s\n", line.c_str());
}

std::size_t GameState::GetHashCode() const {
    // FNV-1a over the slot values: content-based, matching operator==.
    std::size_t hash = 1469598103934665603ull;
    for (int value : State) {
        // Going through unsigned keeps a negative value from being sign-extended into the upper
        // bits.
        hash ^= static_cast<std::size_t>(static_cast<unsigned>(value));
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace Tarnwick::AStar
