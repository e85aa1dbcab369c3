#pragma once
// SaveHandler: keeps the unfinished board of the numbered levels and of the daily challenge, builds
// them from the level being played (through its IPlaySession) and puts one back when its level starts
// again. A kept board of another level, an already solved one, or one that does not fit the level file
// any more is not restored: the level starts from its file.
#include <string>
#include <vector>

#include "data/handler/IPlaySession.h"
#include "data/records/DailyChallengeSave.h"
#include "data/records/NormalSave.h"
#include "puzzle/level/LevelData.h"

namespace Tarnwick::Manager::Handler {

class SaveHandler {
  public:
    Data::NormalSave NormalSave;
    Data::DailyChallengeSave DailyChallengeSave;

    // The level play controller registers itself here while it lives (null to leave).
    void SetSession(IPlaySession* session) { session_ = session; }
    IPlaySession* Session() const { return session_; }

    // Keeps and stores the board of the current mode, when the level is still being played.
    void Save();
    // Puts the kept board of the level being started back; true when it did. A sorted board is not
    // put back here: see TakeWonBoard.
    bool Load();
    // The kept board of the level being started is already sorted (the game ended between the winning
    // pour and the win): puts it back and answers true, and the caller counts the level as won.
    bool TakeWonBoard();
    // Forgets a kept board (a won level, a lost challenge); the stored file keeps it until the next
    // Save, and Load rejects it by its level or its solved board.
    void DiscardNormal() { NormalSave = Data::NormalSave{}; }
    void DiscardDailyChallenge() { DailyChallengeSave = Data::DailyChallengeSave{}; }

    // The win test on a level-order array: every whole group of four holds one value (empty or full
    // of one colour). Trailing values that do not fill a group are ignored.
    static bool GameFinished(const std::vector<int>& ids);
    // Whether saved can stand in for level's board: the same bottles (plus the extra one when added),
    // the same liquid, and moves between those bottles; why says what is wrong when not.
    static bool Fits(const Data::NormalSave& saved, const LevelData& level, std::string& why);

  private:
    template <class Record>
    bool Restore(Record& kept, int level, const char* what, bool sorted);
    bool Restore(bool sorted);

    IPlaySession* session_ = nullptr;
};

}  // namespace Tarnwick::Manager::Handler
