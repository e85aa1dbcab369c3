/*
 * Copies the board in play into one of two kept records, and puts a record back when its level
 * starts again. Save picks the record by the session's mode and updates the copy in memory before
 * asking for it to be stored. Load and TakeWonBoard share Restore, which checks level, solved
 * state and fit, then changes LevelData before handing state and moves to the session. Without a
 * registered session none of the three does anything.
 */
#include "data/handler/SaveHandler.h"

#include <algorithm>
#include <type_traits>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "puzzle/board/Bottle.h"

namespace Tarnwick::Manager::Handler {
namespace {

template <class Record>
void Fill(Record& record, const PlaySnapshot& board, int level) {
    record.ids = board.ids;
    record.addPipeOrNot = board.pipeAdded;
    record.level = level;
    record.moves = board.moves;
}

// Gives the liquid without its arrangement, so two boards can be compared after any pours. Both
// 3,0,1,3 and 1,3,3,0 become 1,3,3; empty slots are dropped, so an added empty bottle makes no
// difference.
std::vector<int> Liquid(const std::vector<int>& ids, std::size_t count) {
    std::vector<int> units;
    for (std::size_t i = 0; i < count; ++i)
        if (ids[i] != 0) units.push_back(ids[i]);
    std::sort(units.begin(), units.end());
    return units;
}

}  // namespace

void SaveHandler::Save() {
    if (session_ == nullptr || !session_->CanSaveBoard()) return;
    DataManager& data = DataManager::I();
    const PlaySnapshot board = session_->Capture();
    if (session_->IsDailyChallenge()) {
        Data::DailyChallengeSave record;
        // The daily record keeps the day of the year as its level, and Restore compares it with
        // the same value.
        Fill(record, board, data.DailyChallengeData.DayOfYear);
        record.maxMove = board.maxMove;
        record.timeLeft = board.timeLeft;
        record.revived = board.revived;
        record.unlockedHint = board.unlockedHint;
        DailyChallengeSave = record;
        DataManager::SaveData(DailyChallengeSave);
    } else {
        Data::NormalSave record;
        Fill(record, board, data.UserData.level);
        NormalSave = record;
        DataManager::SaveData(NormalSave);
    }
}

bool SaveHandler::Load() {
    return Restore(false);
}

bool SaveHandler::TakeWonBoard() {
    return Restore(true);
}

bool SaveHandler::Restore(bool sorted) {
    if (session_ == nullptr) return false;
    DataManager& data = DataManager::I();
    if (session_->IsDailyChallenge())
        return Restore(DailyChallengeSave, data.DailyChallengeData.DayOfYear, "daily challenge", sorted);
    return Restore(NormalSave, data.UserData.level, "level", sorted);
}

template <class Record>
bool SaveHandler::Restore(Record& kept, int level, const char* what, bool sorted) {
    // GameFinished answers true for an empty list, so a blank record has to be turned away before
    // that test.
    if (kept.ids.empty()) return false;
    if (kept.level != level) {
        kept = Record{};
        return false;
    }
    // The record is kept on this mismatch, so after Load refuses a sorted board TakeWonBoard can
    // still claim it.
    if (GameFinished(kept.ids) != sorted) return false;
    DataManager& data = DataManager::I();
    std::string why;
    // LevelData must still hold the level as read from its file here; once its ids are overwritten
    // below, there is nothing left to compare with.
    if (!Fits(kept, data.LevelData, why)) {
        Engine::Log::Warning(
            "[save] the unfinished board of {} {} does not fit its level file ({}); starting afresh", what,
            level, why);
        kept = Record{};
        return false;
    }
    data.LevelData.ids = kept.ids;
    data.LevelData.Init();

    PlaySnapshot saved;
    saved.ids = kept.ids;
    saved.pipeAdded = kept.addPipeOrNot;
    saved.moves = kept.moves;
    if constexpr (std::is_same_v<Record, Data::DailyChallengeSave>) {
        saved.maxMove = kept.maxMove;
        saved.timeLeft = kept.timeLeft;
        saved.revived = kept.revived;
        saved.unlockedHint = kept.unlockedHint;
    }
    // The session expects LevelData to be rebuilt by now, and its state to be set before the moves
    // arrive.
    session_->RestoreState(saved);
    // The list is most recent first; pushing from its end leaves the most recent move on top.
    for (auto move = kept.moves.rbegin(); move != kept.moves.rend(); ++move) session_->PushMove(*move);
    return true;
}

bool SaveHandler::GameFinished(const std::vector<int>& ids) {
    // Adding to b rather than subtracting from the unsigned size avoids a wrap on short lists.
    // With a capacity of 4, ten values are tested at 0 and 4, and the last two are skipped.
    for (std::size_t b = 0; b + Puzzle::Capacity <= ids.size(); b += Puzzle::Capacity)
        if (!Puzzle::Units::Done(&ids[b])) return false;
    return true;
}

bool SaveHandler::Fits(const Data::NormalSave& saved, const LevelData& level, std::string& why) {
    const std::size_t levelBottles = level.ids.size() / 4;
    // A level file of 20 units has 5 bottles; with the extra bottle a saved board needs 6, so 24
    // units.
    const std::size_t bottles = levelBottles + (saved.addPipeOrNot ? 1 : 0);
    if (saved.ids.size() != bottles * 4) {
        why = std::to_string(saved.ids.size()) + " units for " + std::to_string(bottles) + " bottles";
        return false;
    }
    if (Liquid(saved.ids, saved.ids.size()) != Liquid(level.ids, levelBottles * 4)) {
        why = "other liquid than the level's";
        return false;
    }
    const int count = static_cast<int>(bottles);
    for (const Move& move : saved.moves) {
        // Indexes count from 0, so with 6 bottles 5 is the highest accepted. Only the form of each
        // move is checked, not whether undoing it suits the board.
        if (move.from < 0 || move.from >= count || move.to < 0 || move.to >= count || move.from == move.to ||
            move.count < 1 || move.count > 4) {
            why = "a move from " + std::to_string(move.from) + " to " + std::to_string(move.to) + " of " +
                  std::to_string(move.count);
            return false;
        }
    }
    return true;
}

}  // namespace Tarnwick::Manager::Handler
