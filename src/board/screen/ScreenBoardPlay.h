#pragma once
// ScreenBoardPlay: the game screen's play as far as the board can answer it: the bottles through the
// board manager, the background and skin through the shop; the level play controller's part does
// nothing (no level is being played). The controller's own play (src/flow) builds on it, and it is
// what a screen shown without an owner's play asks.
#include "board/screen/IGameScreenPlay.h"

namespace Tarnwick::UI::UIForms {

class ScreenBoardPlay : public IGameScreenPlay {
  public:
    void StartLevel(bool, bool) override {}
    void GameRestart(bool) override {}
    void StartDcAutoPlay() override {}
    void EndDcAutoPlay() override {}
    bool IsDailyChallenge() const override { return false; }
    void StopCountDown() override {}
    bool MoveStackEmpty() const override { return true; }
    void PopMove() override {}
    void AddMoveLeft(int) override {}
    bool PipeAdded() const override { return false; }
    void SetPipeAdded(bool) override {}
    bool UnlockedHint() const override { return false; }
    void SetUnlockedHint(bool) override {}
    void KillBlink(bool) override {}
    void AddNewEmptyPipe() override;

    int PouringPipeCount() const override;
    bool CheckCanUseTool() const override;
    void TryCancelSelectedPipe() override;
    void RangePipes() override;
    bool TapShow() const override;
    void SetTapShow(bool on) override;
    bool RevealLevel() const override;
    void HandleRevealLevel(bool animate) override;
    void HideCanPourHints() override;
    std::vector<Hint::HintPipe> HintPipes() const override;
    void TapPipe(int i) override;
    void SetPipeStandard() override;
    void UpdateAllWater() override;

    int CurrentBackground() const override;
    std::shared_ptr<Engine::Sprite> BackgroundSprite(int id) const override;
};

}  // namespace Tarnwick::UI::UIForms
