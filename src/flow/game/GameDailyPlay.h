#pragma once
// GameDailyPlay: the daily challenge screens' play in the running game: the level play controller's
// and the board's part from them, the shop's as the shop answers it. The controller owns one and
// hands it to each daily screen it shows; the game screen passes it on to the calendar.
#include "meta/daily/ui/IDailyPlay.h"

namespace Tarnwick::Flow {

class GameDailyPlay final : public Daily::IDailyPlay {
  public:
    Tarnwick::GameMode Mode() const override;
    void StartLevel(Tarnwick::GameMode mode) override;
    void GameRevived() override;
    void GameRestart(bool hintRestart) override;
    Tarnwick::LoseReason Reason() const override;
    void SetPipeStandard(int id) override;
    std::shared_ptr<Engine::Sprite> PipeCoverSprite(int id) const override;
};

}  // namespace Tarnwick::Flow
