#pragma once
// IEndScreenPlay: what the level end screen and the claim page ask of the game around them. Starting
// the next level is the level play controller's (harmless here; the controller's own play answers it
// and is handed to the end screen with its showing); the shop's and the board's part goes to the real
// pieces unless a test answers it. Adverts and analytics are services: they come through the game's
// context.
#include <any>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "meta/rank/ui/IRankUpPlay.h"

namespace Engine {
class Object;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarnwick::EndSreen {

// The rank climb the end screen opens is handed the same play (its next level and skin guide).
class IEndScreenPlay : public UI::UIForms::IRankUpPlay {
  public:
    enum class ShopItemKind { PipeSkin, Background };
    struct ShopItemInfo {
        ShopItemKind kind = ShopItemKind::PipeSkin;
        int id = 0;
    };

    virtual ~IEndScreenPlay() = default;

    // StartNextLevel (the level play controller's): also when the rank climb cannot show.

    // --- The shop and the board ---
    // Flying coins from a world point to a target (the form manager's coin handler, if any).
    virtual void GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to);
    // A random locked skin id, -1 when all are owned.
    virtual int RandomLockedPipeSkin() const;
    virtual void UnlockPipeSkin(int id);
    virtual bool IsPipeSkinUnlocked(int id) const;
    // Makes skin id the board's template bottle.
    virtual void SetPipeStandard(int id);
    virtual std::shared_ptr<Engine::Sprite> PipeCoverSprite(int id) const;
    // Which shop item a view shows (its PipeItem or BackgroundItem).
    virtual std::optional<ShopItemInfo> DescribeShopItem(Engine::Object& view) const;
    // Puts a copied item view in its deselected look.
    virtual void DeselectShopItem(Engine::Object& view);
    // Scrolls the shop's list of that kind to the item (which selects it).
    virtual void ScrollShopTo(ShopItemInfo item);

    // This play as a showing's argument.
    std::any AsShowing() { return std::any(this); }
    // The play a screen was handed with its showing (an IEndScreenPlay* as the showing's data), else
    // the one it was handed before (kept in held), else one of the real shop and board.
    static IEndScreenPlay& Handed(const std::any& data, IEndScreenPlay*& held);
};

}  // namespace Tarnwick::EndSreen
