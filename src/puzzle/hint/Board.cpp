/*
 * Answers the planner's questions by converting a bottle to the board model's form, and a pour's
 * result back again. GetPipeAvaliableMoves offers a narrower set of pours than the game allows and
 * weights each one, Pour applies a move to a copy, and GetScore rates a position. The board itself
 * stays unchanged throughout, so several moves can be tried from the same position.
 */
#include "puzzle/hint/Board.h"

#include <algorithm>
#include <unordered_map>

#include "puzzle/board/Bottle.h"

namespace Tarnwick::Hint {

namespace {

// The planner's units are colour indices with -1 for empty: as colour ids they are one higher.
Puzzle::Bottle AsBottle(const Board::Pipe& pipe) {
    Puzzle::Bottle bottle;
    for (int k = 0; k < Board::kUnits; ++k) bottle.units[static_cast<std::size_t>(k)] = pipe[k] + 1;
    return bottle;
}

Board::Pipe AsPipe(const Puzzle::Bottle& bottle) {
    Board::Pipe pipe;
    for (int k = 0; k < Board::kUnits; ++k) pipe[k] = bottle.units[static_cast<std::size_t>(k)] - 1;
    return pipe;
}

}  // namespace

int Board::GetTopColor(int i) const {
    return AsBottle(pipes[i]).TopType() - 1;
}

int Board::GetTopColorCount(int i) const {
    return AsBottle(pipes[i]).TopRun();
}

int Board::GetTopEmptyCount(int i) const {
    return AsBottle(pipes[i]).Free();
}

bool Board::PipeFinished(int i) const {
    return AsBottle(pipes[i]).IsDone();
}

bool Board::PipeIsEmpty(int i) const {
    return AsBottle(pipes[i]).IsEmpty();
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
    // True when the liquid is a single run, so pouring it out leaves the source empty.
    const bool wholeBottle = run == kUnits - empty;
    for (int to = 0; to < PipeCount(); ++to) {
        if (to == from) continue;
        const bool sameColor = GetTopColor(to) == color;
        // Moving a single-run bottle into an empty one would only swap the two bottles' places, so
        // that pair is dropped.
        if (!sameColor && !(PipeIsEmpty(to) && !wholeBottle)) continue;
        // The game would split a run that does not fit; here such a target is skipped.
        if (GetTopEmptyCount(to) < run) continue;
        // A run of 2 under 1 empty unit scores 1 + 4 = 5, or 25 onto its own colour. If those 2
        // units are all the bottle holds, it is 2 + 4 + 40 = 46, which favours pours that free a
        // bottle.
        int score = empty + 2 * run;
        if (sameColor) score += wholeBottle ? 40 : 20;
        moves.push_back(Move{from, to, score});
    }
    return moves;
}

bool Board::Pour(const Move& move, Board& next) const {
    if (move.from < 0 || move.from >= PipeCount() || move.to < 0 || move.to >= PipeCount()) return false;
    Puzzle::Bottle source = AsBottle(pipes[move.from]);
    Puzzle::Bottle target = AsBottle(pipes[move.to]);
    // Unlike the game, a full target of the same colour is no failure: the pour just moves nothing.
    if (source.IsEmpty() || !Puzzle::Units::TopsMatch(source.units.data(), target.units.data())) return false;
    const int n = std::min(source.TopRun(), target.Free());
    const int color = source.TopType();
    source.TakeTop(n);
    target.AddTop(color, n);
    // Written only once the pour is accepted, so a false result leaves `next` as it was.
    next = *this;
    next.pipes[move.from] = AsPipe(source);
    next.pipes[move.to] = AsPipe(target);
    return true;
}

// Example with units bottom first: 0 0 1 -, 0 0 0 0 and 1 1 - - have one colour change, one full
// bottle and one extra bottle with bottom colour 0, giving 100 - 1 + 1 - 1 = 99.
int Board::GetScore() const {
    int changes = 0;
    int fullBottles = 0;
    std::unordered_map<int, int> bottomColors;
    for (int i = 0; i < PipeCount(); ++i) {
        // An empty bottle also passes PipeFinished, so without this skip it would count as full.
        if (PipeIsEmpty(i)) continue;
        const Pipe& pipe = pipes[i];
        for (int k = 1; k < kUnits && pipe[k] != kEmpty; ++k) {
            if (pipe[k] != pipe[k - 1]) ++changes;
        }
        if (PipeFinished(i)) ++fullBottles;
        ++bottomColors[pipe[0]];
    }
    int sharedBottoms = 0;
    // The first bottle with a given bottom colour costs nothing; each further one costs a point.
    for (const auto& [color, bottles] : bottomColors) sharedBottoms += bottles - 1;
    return 100 - changes + fullBottles - sharedBottoms;
}

}  // namespace Tarnwick::Hint
