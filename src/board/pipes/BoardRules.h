#pragma once
// BoardRules: what the level play controller tells the board at each level start: the level to lay
// out, the player's progress (level 1 has the tutorial's hand and guide line) and the mode.
struct LevelData;

namespace Tarnwick::Board {

struct BoardRules {
    // None: an empty board.
    const LevelData* level = nullptr;
    int playerLevel = 0;
    bool dailyChallenge = false;

    // The first level of the player's progress, in normal mode.
    bool TutorialLevel() const { return playerLevel == 1 && !dailyChallenge; }
};

}  // namespace Tarnwick::Board
