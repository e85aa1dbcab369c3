#pragma once
// IGameScreenPlay: what the game screen and its prop buttons ask of the level being played: the level
// play controller's moves, restarts, replay and daily countdown, the bottles' state and props, and the
// shop's background. The screen's owner hands one to the screen when it shows it (GameUIForm::play);
// ScreenBoardPlay answers the board's and the shop's part and leaves the controller's harmless.
#include <memory>
#include <vector>

#include "puzzle/hint/HintPipe.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::Daily {
class IDailyPlay;
}

namespace Tarnwick::UI::UIForms {

class IGameScreenPlay {
  public:
    virtual ~IGameScreenPlay() = default;

    // --- The level play controller ---
    virtual void StartLevel(bool restart, bool hintRestart) = 0;
    virtual void GameRestart(bool hintRestart) = 0;
    virtual void StartDcAutoPlay() = 0;
    virtual void EndDcAutoPlay() = 0;
    virtual bool IsDailyChallenge() const = 0;
    // CountDownStarted := false, its routine stopped.
    virtual void StopCountDown() = 0;
    virtual bool MoveStackEmpty() const = 0;
    virtual void PopMove() = 0;
    virtual void AddMoveLeft(int count) = 0;
    virtual bool PipeAdded() const = 0;
    virtual void SetPipeAdded(bool on) = 0;
    virtual bool UnlockedHint() const = 0;
    virtual void SetUnlockedHint(bool on) = 0;
    // Kills the stuck-board pulse, letting it complete or not.
    virtual void KillBlink(bool complete) = 0;
    // The extra bottle, on the board (and in the level's model).
    virtual void AddNewEmptyPipe() = 0;

    // --- The bottles ---
    virtual int PouringPipeCount() const = 0;
    virtual bool CheckCanUseTool() const = 0;
    virtual void TryCancelSelectedPipe() = 0;
    virtual void RangePipes() = 0;
    virtual bool TapShow() const = 0;
    virtual void SetTapShow(bool on) = 0;
    virtual bool RevealLevel() const = 0;
    virtual void HandleRevealLevel(bool animate) = 0;
    virtual void HideCanPourHints() = 0;
    // The board, bottle by bottle, for the hint planner.
    virtual std::vector<Hint::HintPipe> HintPipes() const = 0;
    // An ordinary tap on bottle i.
    virtual void TapPipe(int i) = 0;
    // The template bottle in the player's current skin.
    virtual void SetPipeStandard() = 0;
    virtual void UpdateAllWater() = 0;

    // --- The shop ---
    virtual int CurrentBackground() const = 0;
    virtual std::shared_ptr<Engine::Sprite> BackgroundSprite(int id) const = 0;

    // --- The daily challenge ---
    // What the calendar asks of the controller, handed on when the screen opens it (null: none).
    virtual Daily::IDailyPlay* DailyPlay() { return nullptr; }
};

}  // namespace Tarnwick::UI::UIForms
