#pragma once
// ShopUIForm: the shop page. Two tabs (bottle skins, backgrounds) each show a grid of every item of
// that kind; owned items are tapped to put them in use. One button buys a random locked item of the
// open tab for coins and presents it in the claim page; another pays free coins after a rewarded
// advert. The balance label follows the coin counter rule.
#include <memory>

#include "engine/tween/Tween.h"
#include "meta/shop/ShopPageEnum.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Object;
class Sprite;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class PipeSkinsSvCtrl;
class BackgroundsSvCtrl;
class ItemBase;
class ShopSvCtrl;

class ShopUIForm : public FadeUIForm {
    ENGINE_COMPONENT(ShopUIForm)

  public:
    static constexpr int FreeCoins = 200;
    static constexpr float FreeCoinsCounterDelay = 0.8f;
    static constexpr float TabMoveTime = 0.1f;

    ShopUIForm() = default;
    // A copy keeps its template references (remapped), not its running counters.
    ShopUIForm(const ShopUIForm& other);

    // Set in the template.
    Engine::Button* btnBack = nullptr;
    Engine::Button* btnPipeSkins = nullptr;
    Engine::Button* btBackgrounds = nullptr;
    Engine::Button* btnRandomBuy = nullptr;
    Engine::Button* btnWatchAD = nullptr;
    Engine::Text* txtCoinAmount = nullptr;
    PipeSkinsSvCtrl* pipeSkinsCtrl = nullptr;
    BackgroundsSvCtrl* backgroundsCtrl = nullptr;
    Engine::Object* selector = nullptr;
    Engine::Object* coins = nullptr;
    // A bubble (canvas group + a LocalizedText below it) that tells how to get a locked item.
    Engine::Object* lockedTip = nullptr;

    // The pending free-coins counter.
    Engine::Tween coinTween;
    ShopPageEnum CurrentPage = ShopPageEnum::PipeSkins;

    // The coin counter rule on this page's label; the buy button is re-checked as the balance changes.
    Engine::Tween CoinChange(int change);
    // After the free-coins advert was watched: coins fly in and the balance rises by 200.
    void OnFreeCoinRwdADEnd();
    // Opens a tab (as its button does).
    void SwitchPage(ShopPageEnum page);
    // The random-buy button takes taps (white) only when something of the open tab is affordable.
    void HandleRandomBuyColor();
    // The random-buy tap; also callable from code.
    void OnRandomBuyClick();
    // The free-coins tap.
    void OnWatchADClick();
    // The grid of a tab.
    ShopSvCtrl* Grid(ShopPageEnum page) const;
    // The bubble over a locked tile: the random draw's price or the daily trophy that gives one; it
    // fades after a few seconds.
    void ShowLockedTip(const ItemBase& tile, ShopPageEnum page);
    void HideLockedTip();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnDisable() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
    void ApplyPage();
    Engine::Button* TabButton(ShopPageEnum page) const;

    Engine::Tween selectorTween;
    Engine::Tween tipTween;
    // The buy button's own face, put back when it turns enabled again.
    std::shared_ptr<Engine::Sprite> buySprite;
};

}  // namespace Tarnwick::UI::UIForms
