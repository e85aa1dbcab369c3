/*
 * Keeps a pour sequence's running score, ranks sequences and prints them. Push updates moveScore
 * along with moves; code that fills moves directly, as PathList::Build does, must set moveScore
 * itself.
 */
#include "puzzle/hint/Path.h"

#include <cassert>

namespace Tarnwick::Hint {

Move Path::FirstMove() const {
    assert(!moves.empty());
    return moves.empty() ? Move{} : moves.front();
}

void Path::Push(const Move& move) {
    moves.push_back(move);
    moveScore += move.score;
}

Path Path::Branch() const {
    Path copy(maxMoveCount);
    copy.moves = moves;
    copy.moveScore = moveScore;
    return copy;
}

// PathList::Before compares the same three keys in the same order, so the two must change
// together.
int Path::CompareTo(const Path& other) const {
    if (boardScore != other.boardScore) return boardScore < other.boardScore ? -1 : 1;
    if (moves.size() != other.moves.size()) return moves.size() > other.moves.size() ? -1 : 1;
    if (moveScore != other.moveScore) return moveScore < other.moveScore ? -1 : 1;
    return 0;
}

std::string Path::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0) text += ",";
        text += moves[i].ToString();
    }
    text += "] count: " + std::to_string(moves.size()) + ", boardScore: " + std::to_string(boardScore) +
            ", moveScore: " + std::to_string(moveScore);
    return text;
}

}  // namespace Tarnwick::Hint
