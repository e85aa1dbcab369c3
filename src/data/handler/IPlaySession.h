#pragma once
// IPlaySession: what the save handler needs from the level being played. The level play controller
// implements it (reading the board through the board manager) and registers itself with
// SaveHandler::SetSession while it lives; without a session there is nothing to save or restore.
#include "data/handler/PlaySnapshot.h"
#include "puzzle/state/Move.h"

namespace Tarnwick::Manager::Handler {

class IPlaySession {
  public:
    virtual ~IPlaySession() = default;

    // The game screen is the form on top and the level's status is Start: a won or lost level, or
    // a board hidden behind another screen's flow, is never saved.
    virtual bool CanSaveBoard() const = 0;
    // The mode of the level being played or started.
    virtual bool IsDailyChallenge() const = 0;
    // The board and the controller's counters as they stand.
    virtual PlaySnapshot Capture() const = 0;
    // A saved board is being put back (DataManager's LevelData already holds it, bottles rebuilt): take
    // pipeAdded and, in the daily challenge, maxMove, timeLeft, revived and unlockedHint. The moves
    // follow through PushMove.
    virtual void RestoreState(const PlaySnapshot& saved) = 0;
    // Pushes one saved move onto the (empty) move stack; the oldest comes first.
    virtual void PushMove(const Move& move) = 0;
    // The tap prop is armed: its unit is already spent but not yet poured, so a save counts it as
    // still owned (the next start has it unarmed).
    virtual bool TapArmed() const { return false; }
};

}  // namespace Tarnwick::Manager::Handler
