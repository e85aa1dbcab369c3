/*
 * Answers the planner's questions about a board, lists the worthwhile pours out of a bottle and
 * applies a pour to a copy. The top colour, run and empty counts come from scanning down from the
 * top unit, and the move list and Pour build on them. The single-bottle queries do not check their
 * index; the move list and Pour do so before calling them.
 */
#include "puzzle/hint/Board.h"

#include <algorithm>
#include <unordered_map>

namespace Tarnwick::Hint {

int Board::GetTopColor(int i) const {
    const Pipe& pipe = pipes[i];
    for (int k = kUnits - 1; k >= 0; --k) {
        if (pipe[k] != kEmpty) return pipe[k];
    }
    return kEmpty;
}

int Board::GetTopColorCount(int i) const {
    const Pipe& pipe = pipes[i];
    int count = 0;
    int color = kEmpty;
    for (int k = kUnits - 1; k >= 0; --k) {
        // Skips only the empty units above the liquid: {1, 2, 2, -1} passes one empty unit, then
        // counts a run of 2.
        if (pipe[k] == kEmpty && color == kEmpty) continue;
        if (color == kEmpty) color = pipe[k];
        if (pipe[k] != color) break;
        ++count;
    }
    return count;
}

int Board::GetTopEmptyCount(int i) const {
    const Pipe& pipe = pipes[i];
    int count = 0;
    for (int k = kUnits - 1; k >= 0 && pipe[k] == kEmpty; --k) ++count;
    return count;
}

bool Board::PipeFinished(int i) const {
    const Pipe& pipe = pipes[i];
    return pipe[1] == pipe[0] && pipe[2] == pipe[0] && pipe[3] == pipe[0];
}

bool Board::PipeIsEmpty(int i) const {
    const Pipe& pipe = pipes[i];
    return pipe[0] == kEmpty && pipe[1] == kEmpty && pipe[2] == kEmpty && pipe[3] == kEmpty;
}

bool Board::BoardWin() const {
    for (int i = 0; i < PipeCount(); ++i) {
        if (!PipeFinished(i)) return false;
    }
    return true;
}

std::vector<Move> Board::GetPipeAvaliableMoves(int from) const {
    std::vector<Move> moves;
    if (from < 0 || from >= PipeCount() || PipeIsEmpty(from) || PipeFinished(from)) return moves;
    const int empty = GetTopEmptyCount(from);
    const int run = GetTopColorCount(from);
    const int color = GetTopColor(from);
    // True when the run is all the liquid in the bottle: {3, 3, -1, -1} has run 2 = 4 - 2.
    const bool wholeBottle = run == kUnits - empty;
    for (int to = 0; to < PipeCount(); ++to) {
        if (to == from) continue;
        const bool sameColor = GetTopColor(to) == color;
        // Moving a single-run bottle into an empty one would only swap the two, so an empty target
        // needs other liquid left behind.
        if (!sameColor && !(PipeIsEmpty(to) && !wholeBottle)) continue;
        // The run must fit whole here, whereas Pour moves as much as fits.
        if (GetTopEmptyCount(to) < run) continue;
        // From {1, 2, 2, -1} the base is 1 + 2 * 2 = 5, so 5 into an empty bottle and 25 onto
        // colour 2. A single-run source earns 40 instead of 20, since the pour empties it.
        int score = empty + 2 * run;
        if (sameColor) score += wholeBottle ? 40 : 20;
        moves.push_back(Move{from, to, score});
    }
    return moves;
}

bool Board::Pour(const Move& move, Board& next) const {
    if (move.from < 0 || move.from >= PipeCount() || move.to < 0 || move.to >= PipeCount()) return false;
    if (PipeIsEmpty(move.from)) return false;
    const int color = GetTopColor(move.from);
    if (!PipeIsEmpty(move.to) && GetTopColor(move.to) != color) return false;
    // A full target of the same colour gives n = 0; next is then an unchanged copy and the result
    // is still true.
    const int n = std::min(GetTopColorCount(move.from), GetTopEmptyCount(move.to));
    next = *this;
    for (int moved = 0; moved < n; ++moved) {
        Pipe& source = next.pipes[move.from];
        for (int k = kUnits - 1; k >= 0; --k) {
            if (source[k] == color) {
                source[k] = kEmpty;
                break;
            }
        }
        Pipe& target = next.pipes[move.to];
        for (int k = 0; k < kUnits; ++k) {
            if (target[k] == kEmpty) {
                target[k] = color;
                break;
            }
        }
    }
    return true;
}

int Board::GetScore() const {
    int changes = 0;
    int fullBottles = 0;
    std::unordered_map<int, int> bottomColors;
    for (int i = 0; i < PipeCount(); ++i) {
        // Empty bottles must be skipped, because PipeFinished holds for them too and they would
        // count as full.
        if (PipeIsEmpty(i)) continue;
        const Pipe& pipe = pipes[i];
        for (int k = 1; k < kUnits && pipe[k] != kEmpty; ++k) {
            if (pipe[k] != pipe[k - 1]) ++changes;
        }
        if (PipeFinished(i)) ++fullBottles;
        ++bottomColors[pipe[0]];
    }
    int sharedBottoms = 0;
    // For {1, 2, 2, -1}, {1, 1, 1, 1} and an empty bottle there is one change, one full bottle and
    // one shared bottom: 100 - 1 + 1 - 1 = 99.
    for (const auto& [color, bottles] : bottomColors) sharedBottoms += bottles - 1;
    return 100 - changes + fullBottles - sharedBottoms;
}

}  // namespace Tarnwick::Hint
