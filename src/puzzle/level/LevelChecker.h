#pragma once
// LevelChecker: proves level files sound without solving them again: each deciphers and parses, has 1
// to 14 bottles of four units with empty units first, every colour exactly 4 units, minSteps equal to
// the pours of hintPath, and replaying hintPath with the game's pour rule sorts the board. When the
// folder holds a par table, each level's par must be no more than its minSteps and its path must replay.
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/LevelData.h"
#include "puzzle/level/ParTable.h"
#include "puzzle/level/SafetyUtils.h"

namespace Tarnwick::Utility {

class LevelChecker {
  public:
    static constexpr int MaxBottles = 14;
    // The colours the game's table draws.
    static constexpr int MaxColours = 12;

    struct Failure {
        std::string file;
        std::string reason;
    };

    // Empty when the level is sound, else why not.
    static std::string CheckLevel(const LevelData& level);
    // Empty when the board can be played as a level, else why not: 1 to 14 bottles of four units with
    // empty units first, colour ids 1 to maxColour with exactly 4 units each, and not sorted already.
    // The stored solution is not replayed: a wrong one does not stop the level being played.
    static std::string CheckPlayable(const LevelData& level, int maxColour = MaxColours);
    // Empty when the par entry fits the (sound) level, else why not; a missing entry is a failure.
    static std::string CheckPar(const LevelData& level, const ParEntry* entry);
    static std::string CheckText(std::string_view text, const std::string& key = SafetyUtils::SecretKey());
    // Every .txt file of folder, by name, and the folder's ParTable.json when there is one; checked (if
    // given) receives how many files were looked at. Throws LevelFileError when the folder cannot be listed.
    static std::vector<Failure> CheckFolder(const std::string& folder, int* checked = nullptr,
                                            const std::string& key = SafetyUtils::SecretKey());
};

}  // namespace Tarnwick::Utility
