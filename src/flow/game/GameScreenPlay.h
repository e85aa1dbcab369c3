#pragma once
// GameScreenPlay: the game screen's play in the running game: the board's and the shop's part as the
// board answers it, the level play controller's part from the controller. The controller owns one
// and hands it to the game screen (the launcher, when it first shows the screen; every level start).
#include "board/screen/ScreenBoardPlay.h"

namespace Tarnwick::Flow {

class GameScreenPlay final : public UI::UIForms::ScreenBoardPlay {
  public:
    void StartLevel(bool restart, bool hintRestart) override;
    void GameRestart(bool hintRestart) override;
    void StartDcAutoPlay() override;
    void EndDcAutoPlay() override;
    bool IsDailyChallenge() const override;
    void StopCountDown() override;
    bool MoveStackEmpty() const override;
    void PopMove() override;
    void AddMoveLeft(int count) override;
    bool PipeAdded() const override;
    void SetPipeAdded(bool on) override;
    bool UnlockedHint() const override;
    void SetUnlockedHint(bool on) override;
    void KillBlink(bool complete) override;
    // The extra bottle goes into the level's board model as well as onto the screen.
    void AddNewEmptyPipe() override;
    Daily::IDailyPlay* DailyPlay() override;
};

}  // namespace Tarnwick::Flow
