#pragma once
// IPlayBoard: the bottles on screen as the level play uses them: lay a level out, add the extra
// bottle, switch hidden colours and the tap prop, show what a tap does (lift, put back, pour, end the
// pours into a bottle) and what an undo put back, and tap a bottle for the solution replay. The
// puzzle itself is the level play's model; the screen only shows it. The game's adapter forwards to
// the board manager; tests use a plain recorder.
#include <glm/vec3.hpp>
#include <optional>

#include "board/pipes/BoardRules.h"
#include "board/pipes/PipeStatusEnum.h"

namespace Tarnwick::Board {
class IBoardPlay;
}
namespace Tarnwick::Puzzle {
class BoardModel;
}

namespace Tarnwick::Flow {

class IPlayBoard {
  public:
    virtual ~IPlayBoard() = default;

    // Lays the level of the last SetRules out afresh.
    virtual void InitState() = 0;
    // The level and its rules for the next InitState.
    virtual void SetRules(const Board::BoardRules& rules) { (void)rules; }
    virtual void AddNewEmptyPipe() = 0;
    virtual void RangePipes() = 0;
    virtual bool RevealLevel() const = 0;
    virtual void SetRevealLevel(bool on) = 0;
    // The tap prop is armed.
    virtual bool TapShow() const = 0;
    virtual void SetTapShow(bool on) = 0;
    virtual int PipeCount() const = 0;
    // The level being played: the bottles' taps and returned pours go to `play`, their questions are
    // answered from `model`.
    virtual void SetPlay(Board::IBoardPlay* play, const Puzzle::BoardModel* model) = 0;

    // --- A tap, as the player sees it ---
    virtual Utility::PipeStatusEnum Status(int pipe) const = 0;
    // The lifted bottle, -1 when none is.
    virtual int Selected() const = 0;
    virtual void PipeSelected(int pipe) = 0;
    // Back to its unselected state, without animation when anim is false.
    virtual void PipeCanceled(int pipe, bool anim) = 0;
    // The lifted bottle's answer to a target the rule refuses: put back, with a shake and a knock.
    virtual void PourRefused(int pipe) = 0;
    // Every pour into `pipe` ends at once.
    virtual void StopPouringPipes(int pipe) = 0;
    // The lifted bottle `from` pours `count` units into `to` (0: it is put back).
    virtual void StartPouring(int from, int to, int count) = 0;
    // No bottle is flying, pouring or flying back.
    virtual bool AtRest() const = 0;

    // --- An undo, shown: units put on a bottle's top (or bottom), units taken off its top ---
    virtual void AddUnits(int pipe, int type, int count, bool bottom) = 0;
    virtual void TakeUnits(int pipe, int count) = 0;
    virtual void RevealWaters(int pipe, bool animate) = 0;

    // An ordinary tap on the bottle (the solution replay plays through these).
    virtual void TapPipe(int pipe) = 0;
    // World position of the first bottle's effect point (the tutorial hand's anchor), when there is one.
    virtual std::optional<glm::vec3> FirstPipeEffectPoint() const = 0;
};

}  // namespace Tarnwick::Flow
