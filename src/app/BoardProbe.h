#pragma once
// BoardProbe: what the scenario commands and the autoplayer read of the running game: the bottles,
// the board as colour ids, whether every bottle is at rest, and a one-line summary of the level. It
// answers safely (nothing, "none") before the game has started or between boards.
#include <string>
#include <vector>

namespace Tarnwick::GamePlay {
class Pipe;
}

namespace Drovak {

class BoardProbe {
  public:
    static int PipeCount();
    // Bottle index (board order), or null when there is none.
    static Tarnwick::GamePlay::Pipe* PipeAt(int index);
    // Four colour ids a bottle, top unit first; empty before the board exists.
    static std::vector<int> Board();
    // "0,0,1,1 2,2,1,1 ..."
    static std::string BoardText();
    // No pour in flight and every bottle at rest (in place, lifted, or capped).
    static bool Settled();
    // "level=3 status=Start moves=2 form=GameUIForm"
    static std::string StateText();
};

}  // namespace Drovak
