/*
 * Plays a level on the puzzle model and has the view show the outcome. Tap reads the bottle's
 * status and lifts, puts back or pours; TryPour records the move and starts it in the model before
 * the view animates it. PourBack later settles that pour in the model, charges MoveLeft and tells
 * the owner whether the board is stuck. PopMove takes back the newest move, in the model first and
 * then on screen.
 */
#include "flow/game/LevelPlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "flow/game/IPlayBoard.h"
#include "puzzle/level/LevelData.h"

namespace Tarnwick::Flow {

using Status = Utility::PipeStatusEnum;
using UndoResult = Puzzle::BoardModel::UndoResult;

// Both pointers are kept as given and must stay valid while attached. Either may be null: taps are
// then ignored, or the owner's notices skipped.
void LevelPlay::Attach(IPlayBoard* view, Owner* owner) {
    view_ = view;
    owner_ = owner;
}

// Replaces the model only; moveStack and MoveLeft keep their values here.
void LevelPlay::Load(const LevelData& level) {
    model = Puzzle::BoardModel::FromLevelIds(level.ids);
}

void LevelPlay::AddEmptyBottle() {
    model.AddEmptyBottle();
    if (view_ != nullptr) view_->AddNewEmptyPipe();
}

void LevelPlay::Tap(int bottle) {
    if (view_ == nullptr || !model.Has(bottle)) return;
    // With MaxMove at 30, thirty recorded moves block every tap, even one that would put a bottle
    // down. An undo leaves 29 and opens the board again.
    if (daily && static_cast<int>(moveStack.size()) >= MaxMove) return;
    const int selected = view_->Selected();
    switch (view_->Status(bottle)) {
        case Status::Receiving:
            // A matching lifted bottle pours in too; otherwise the pours into it end at once.
            if (selected >= 0) {
                if (TryPour(selected, bottle)) return;
                view_->PourRefused(selected);
            }
            view_->StopPouringPipes(bottle);
            return;
        case Status::Selected:
            view_->PipeCanceled(bottle, true);
            return;
        case Status::Normal:
            break;
        default:
            return;
    }
    // With nothing lifted, a tap lifts the bottle, unless it is empty.
    if (selected < 0) {
        if (!model[bottle].IsEmpty()) view_->PipeSelected(bottle);
        return;
    }
    if (!TryPour(selected, bottle)) view_->PourRefused(selected);
}

// Needs a view, which Tap has checked. False means the rule refused and nothing was changed.
bool LevelPlay::TryPour(int from, int to) {
    const bool tap = view_->TapShow();
    if (!model.CanPour(from, to, tap)) return false;
    const int count = model.PourAmount(from, to, tap);
    if (count > 0) {
        moveStack.push_back(model.Start(from, to, tap));
        if (owner_ != nullptr) owner_->PourStarted();
    }
    // With nothing to move (an empty bottle onto an empty one) the lifted bottle goes back.
    view_->StartPouring(from, to, count);
    // Asked as soon as the pour starts, without waiting for PourBack.
    if (count > 0 && model.IsSolved() && owner_ != nullptr) owner_->Solved();
    return true;
}

void LevelPlay::PourBack(int from, int to) {
    const auto flight = std::find_if(model.inFlight.begin(), model.inFlight.end(),
                                     [&](const Move& m) { return m.from == from && m.to == to; });
    if (flight != model.inFlight.end()) model.Land(*flight);
    MoveLeft -= 1;
    if (owner_ != nullptr) owner_->PourBack(model.IsStuck());
}

bool LevelPlay::PopMove() {
    if (moveStack.empty()) return false;
    // Copied before pop_back, which would leave a reference dangling. The move is gone from the
    // history even if ShowUndo then refuses it.
    const Move move = moveStack.back();
    moveStack.pop_back();
    ShowUndo(move);
    return true;
}

void LevelPlay::ShowUndo(const Move& move) {
    Puzzle::Bottle::Run moved;
    switch (model.Undo(move, moved)) {
        case UndoResult::NotOnBoard:
            Engine::Log::Warning("[game] undo of a pour from {} to {} does not fit a board of {} bottles",
                                 move.from, move.to, model.Count());
            return;
        case UndoResult::NothingToTakeBack:
            Engine::Log::Warning("[game] undo of a pour from {} to {}: nothing to take back", move.from,
                                 move.to);
            return;
        case UndoResult::NoRoom:
            // A damaged history must not make liquid out of nothing.
            Engine::Log::Warning("[game] undo of a pour from {} to {}: {} more units do not fit", move.from,
                                 move.to, moved.count);
            return;
        case UndoResult::Done:
            break;
    }
    if (view_ == nullptr) return;
    // Two units poured from bottle 3 to 5 are added to 3 and taken off 5. A move made with the tap
    // prop goes back in at the bottom, others on top.
    view_->AddUnits(move.from, moved.type, moved.count, move.tap);
    view_->TakeUnits(move.to, moved.count);
    if (view_->RevealLevel()) {
        view_->RevealWaters(move.from, false);
        // The run under the one taken back is the target's top again and shows its colour.
        view_->RevealWaters(move.to, false);
    }
    view_->PipeCanceled(move.from, false);
    view_->PipeCanceled(move.to, false);
}

}  // namespace Tarnwick::Flow
