#pragma once
// IDailyPlay: what the daily challenge screens ask of the game around them. The level play
// controller's and the board's part is harmless here and answered by the controller's own play
// (Flow::GameDailyPlay), which it hands to each daily screen it shows; the shop's, the experiment's
// and the form manager's part goes to the real pieces unless a test answers it. Adverts and
// analytics are services: they come through the game's context.
#include <any>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "data/play/GameMode.h"
#include "data/play/LoseReason.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarnwick::Daily {

class IDailyPlay {
  public:
    virtual ~IDailyPlay() = default;

    // --- The level play controller ---
    virtual Tarnwick::GameMode Mode() const { return Tarnwick::GameMode::Normal; }
    virtual void StartLevel(Tarnwick::GameMode /*mode*/) {}
    virtual void GameRevived() {}
    virtual void GameRestart(bool /*hintRestart*/) {}
    virtual Tarnwick::LoseReason Reason() const { return Tarnwick::LoseReason::time; }

    // --- The board ---
    virtual void SetPipeStandard(int /*id*/) {}
    virtual std::shared_ptr<Engine::Sprite> PipeCoverSprite(int /*id*/) const { return nullptr; }

    // --- The shop, the experiment and the form manager ---
    // -1 when every one is owned.
    virtual int RandomLockedPipeSkin() const;
    virtual int RandomLockedBackground() const;
    virtual void UnlockPipeSkin(int id);
    virtual void UnlockBackground(int id);
    virtual void ChangeBackground(int id);
    virtual std::shared_ptr<Engine::Sprite> BackgroundSprite(int id) const;
    virtual bool CanShowGuide() const;
    // The new-interface experiment (its bronze reward is one extra bottle prop a level).
    virtual bool NewInterface() const;
    virtual void GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to);
    // A translated message in the message box ("hint_noad").
    virtual void ShowMessage(const std::string& key);

    // This play as a showing's argument, for a daily screen to hand on to the next one it opens.
    std::any AsShowing() { return std::any(this); }

    // The play a daily screen was handed with its showing (an IDailyPlay* as the showing's data),
    // else the one it was handed before (kept in held), else a harmless one of the shop's pieces.
    static IDailyPlay& Handed(const std::any& data, IDailyPlay*& held);
};

}  // namespace Tarnwick::Daily
