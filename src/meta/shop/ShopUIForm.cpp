/*
 * Runs the shop page around one piece of state, CurrentPage: SwitchPage changes it, and ApplyPage
 * derives the shown grid, tab looks, price and buy button from it. Awake builds the grids and
 * connects the buttons; OnAnimationIn refreshes balance, tabs and tiles at each showing, since
 * coins and ownership can change in between. A purchase runs from the balance check through a
 * random locked id to the unlock, the coin change and the claim page. Free coins come by way of
 * the advert and end in the same CoinChange, whose callback re-checks the buy button.
 */
#include "meta/shop/ShopUIForm.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/BackgroundsSvCtrl.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/PipeSkinsSvCtrl.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {

using Utility::ShopUtils;

constexpr Engine::Color kDisabledGrey{0.8f, 0.8f, 0.8f, 1.0f};
// A grey face reads as "not now" far better than a darkened green one.
constexpr const char* kDisabledBuySprite = "UI_shop_button_grey";

int Balance() {
    return Manager::DataManager::I().UserData.coins;
}

// Hides a grid through its canvas group and leaves the object's active state alone. Raycasts have
// to go off along with the alpha, because a transparent group would still catch taps meant for the
// grid on show.
void SetGridShown(ShopSvCtrl* grid, bool shown) {
    if (grid == nullptr) return;
    Engine::Object& object = grid->GetObject();
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = object.AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

// A tab's first child is its normal look, the second its selected look.
void SetTabLook(Engine::Button* tab, bool open) {
    if (tab == nullptr) return;
    const auto& children = tab->GetObject().Children();
    if (children.size() > 0) children[0]->SetActive(!open);
    if (children.size() > 1) children[1]->SetActive(open);
}

}  // namespace

// buySprite is not copied, so the new form picks up the face of its own button. The copied
// pointers still name the source's objects until RemapReferences has run.
ShopUIForm::ShopUIForm(const ShopUIForm& other)
    : FadeUIForm(other),
      btnBack(other.btnBack),
      btnPipeSkins(other.btnPipeSkins),
      btBackgrounds(other.btBackgrounds),
      btnRandomBuy(other.btnRandomBuy),
      btnWatchAD(other.btnWatchAD),
      txtCoinAmount(other.txtCoinAmount),
      pipeSkinsCtrl(other.pipeSkinsCtrl),
      backgroundsCtrl(other.backgroundsCtrl),
      selector(other.selector),
      coins(other.coins),
      lockedTip(other.lockedTip),
      CurrentPage(other.CurrentPage) {}

void ShopUIForm::Awake() {
    FadeUIForm::Awake();
    if (pipeSkinsCtrl != nullptr) pipeSkinsCtrl->Build();
    if (backgroundsCtrl != nullptr) backgroundsCtrl->Build();
    // Each callback captures its own page by value, so the bubble quotes the price of the tapped
    // tile's kind without asking which tab is open.
    for (ShopPageEnum page : {ShopPageEnum::PipeSkins, ShopPageEnum::Backgrounds})
        if (ShopSvCtrl* grid = Grid(page))
            grid->onLockedTap = [this, page](ItemBase& tile) { ShowLockedTip(tile, page); };
    HideLockedTip();
    if (btnBack != nullptr) btnBack->onClick.AddListener([] { Manager::UIManager::I().BackToGame(); });
    if (btnPipeSkins != nullptr)
        btnPipeSkins->onClick.AddListener([this] { SwitchPage(ShopPageEnum::PipeSkins); });
    if (btBackgrounds != nullptr)
        btBackgrounds->onClick.AddListener([this] { SwitchPage(ShopPageEnum::Backgrounds); });
    if (btnRandomBuy != nullptr) btnRandomBuy->onClick.AddListener([this] { OnRandomBuyClick(); });
    if (btnWatchAD != nullptr) btnWatchAD->onClick.AddListener([this] { OnWatchADClick(); });
    if (selector != nullptr && btnPipeSkins != nullptr)
        selector->Rect().SetPosition(btnPipeSkins->GetObject().Rect().Position());
    HandleRandomBuyColor();
}

void ShopUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft(),
                        {GetObject().Find("Header/Back/Icon")});
    if (txtCoinAmount != nullptr) txtCoinAmount->SetText(std::to_string(Balance()));
    ApplyPage();
    if (pipeSkinsCtrl != nullptr) pipeSkinsCtrl->UpdateItems();
    if (backgroundsCtrl != nullptr) backgroundsCtrl->UpdateItems();
    FadeUIForm::OnAnimationIn();
}

ShopSvCtrl* ShopUIForm::Grid(ShopPageEnum page) const {
    if (page == ShopPageEnum::PipeSkins) return pipeSkinsCtrl;
    return backgroundsCtrl;
}

// Fills in the text, places the bubble over the tile, then restarts its fade. A bubble without a
// canvas group is still filled and placed but gets no animation.
void ShopUIForm::ShowLockedTip(const ItemBase& tile, ShopPageEnum page) {
    if (lockedTip == nullptr) return;
    const bool skin = page == ShopPageEnum::PipeSkins;
    if (auto* text = lockedTip->GetComponentInChildren<LocalizedText>(true))
        text->SetKey(skin ? "shop_locked_skin" : "shop_locked_background",
                     {std::to_string(skin ? ShopUtils::PipeSkinPrice : ShopUtils::BackgroundPrice)});
    // Over the tapped tile, kept inside the grid's window (a tile of the half-shown row is tapped too).
    Engine::RectTransform& rect = lockedTip->Rect();
    glm::vec3 at = tile.GetObject().Rect().Position();
    if (ShopSvCtrl* grid = Grid(page)) {
        const auto corners = grid->GetObject().Rect().WorldCorners();
        const auto tip = rect.WorldCorners();
        // Keeps at.y half a bubble away from both ends of the window. With a window from 100 to
        // 1100 and a bubble 200 high, the range is 200 to 1000, so a tile at 60 puts the bubble at
        // 200. If the window ended at 250, the upper bound would be 150; std::max lifts it to 200,
        // because std::clamp is undefined when its low bound exceeds its high one.
        const float half = (tip[1].y - tip[0].y) / 2.0f;
        at.y = std::clamp(at.y, corners[0].y + half, std::max(corners[0].y + half, corners[1].y - half));
    }
    rect.SetPosition(at);
    tipTween.Kill();
    auto* group = lockedTip->GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) return;
    group->SetAlpha(0.0f);
    rect.SetLocalScale({0.85f, 0.85f, 1.0f});
    Engine::Sequence show = Engine::Sequence::Create();
    show.Append(Engine::Tweens::Fade(*group, 1.0f, 0.15f))
        .Join(Engine::Tweens::Scale(rect, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack))
        .AppendInterval(2.8f)
        .Append(Engine::Tweens::Fade(*group, 0.0f, 0.3f));
    show.SetTarget(this);
    tipTween = Engine::Tween(show);
}

void ShopUIForm::HideLockedTip() {
    // Killed first: a sequence still running could raise the alpha again after it was set to 0.
    tipTween.Kill();
    if (lockedTip == nullptr) return;
    if (auto* group = lockedTip->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(0.0f);
}

void ShopUIForm::OnDisable() {
    FadeUIForm::OnDisable();
    HideLockedTip();
}

Engine::Button* ShopUIForm::TabButton(ShopPageEnum page) const {
    return page == ShopPageEnum::PipeSkins ? btnPipeSkins : btBackgrounds;
}

void ShopUIForm::SwitchPage(ShopPageEnum page) {
    // Set before ApplyPage, which reads it. The bubble is hidden because it may point at a tile of
    // the grid being left.
    CurrentPage = page;
    HideLockedTip();
    if (selector != nullptr && TabButton(page) != nullptr) {
        selectorTween.Kill();
        selectorTween = Engine::Tweens::Move(selector->Rect(), TabButton(page)->GetObject().Rect().Position(),
                                             TabMoveTime);
    }
    ApplyPage();
}

void ShopUIForm::ApplyPage() {
    const bool skins = CurrentPage == ShopPageEnum::PipeSkins;
    SetGridShown(pipeSkinsCtrl, skins);
    SetGridShown(backgroundsCtrl, !skins);
    SetTabLook(btnPipeSkins, skins);
    SetTabLook(btBackgrounds, !skins);
    if (btnRandomBuy != nullptr) {
        const auto& parts = btnRandomBuy->GetObject().Children();
        Engine::Text* price = parts.empty() ? nullptr : parts[0]->GetComponentInChildren<Engine::Text>(true);
        if (price != nullptr)
            price->SetText(std::to_string(skins ? ShopUtils::PipeSkinPrice : ShopUtils::BackgroundPrice));
    }
    HandleRandomBuyColor();
}

// Depends on the tab as well as the balance: with 700 coins and something locked in both tabs, the
// button is enabled for skins (500) and disabled for backgrounds (1000).
void ShopUIForm::HandleRandomBuyColor() {
    if (btnRandomBuy == nullptr) return;
    const bool skins = CurrentPage == ShopPageEnum::PipeSkins;
    // CanUnlock… asks both: something is left to buy, and the balance pays for it.
    const bool canBuy = skins ? ShopUtils::CanUnlockPipeSkin() : ShopUtils::CanUnlockBackground();
    btnRandomBuy->SetInteractable(canBuy);
    if (auto* image = btnRandomBuy->GetObject().GetComponent<Engine::Image>()) {
        // Taken on the first call, before the grey sprite can replace it; read any later, the grey
        // face could be stored as the button's own. If the grey sprite does not load, the own face
        // stays and only the tint shows the state.
        if (!buySprite) buySprite = image->GetSprite();
        auto grey = canBuy ? nullptr : Engine::AssetUtils::LoadAsset<Engine::Sprite>(kDisabledBuySprite);
        image->SetSprite(grey ? grey : buySprite);
        image->SetColor(canBuy ? Engine::Colors::White : kDisabledGrey);
    }
}

Engine::Tween ShopUIForm::CoinChange(int change) {
    return UI::CoinHandler::CoinChange(change, txtCoinAmount, [this] { HandleRandomBuyColor(); });
}

void ShopUIForm::OnRandomBuyClick() {
    const bool skins = CurrentPage == ShopPageEnum::PipeSkins;
    const int price = skins ? ShopUtils::PipeSkinPrice : ShopUtils::BackgroundPrice;
    // Checked here too, because code can call this without going through the button. The id is -1
    // when nothing is locked, and both returns come before anything is changed.
    if (Balance() < price) return;
    const int id = skins ? ShopUtils::GetRandomLockedPipeSkin() : ShopUtils::GetRandomLockedBackground();
    if (id < 0) return;
    auto& analytics = Manager::AnalyticsManager::I();
    // The unlock comes before the count is read, so analytics gets a number that includes the new
    // item.
    if (skins) {
        ShopUtils::UnlockPipeSkin(id);
        analytics.OnBuyBottle(ShopUtils::GetUnlockedSkinCount());
    } else {
        ShopUtils::UnlockBackground(id);
        analytics.OnBuyBackground(ShopUtils::GetUnlockedBackgroundCount());
    }
    coinTween.Kill();
    CoinChange(-price);
    ShopSvCtrl* grid = Grid(CurrentPage);
    // Tiles are indexed by id. The item is already unlocked and the coin change started by now, so
    // a missing tile skips only the tile update and the claim page.
    if (grid == nullptr || id >= static_cast<int>(grid->items.size())) {
        Engine::Log::Warning("[shop] bought item {} has no tile to present", id);
        return;
    }
    grid->UnlockItem(id);
    // std::any keeps the exact type, so the receiver has to take this out as Engine::Object*.
    Engine::Object* view = &grid->items[static_cast<std::size_t>(id)]->GetObject();
    // The claim page belongs to the level end screens, which build on the shop.
    Manager::UIManager::I().ShowUIForm("ClaimRewardUIForm", UIFormTypeEnum::Default,
                                       UIRootEnum::FullScreenArea, std::any(view));
}

void ShopUIForm::OnWatchADClick() {
    // The form may be gone when the delay or the advert ends, so the callbacks hold a Ref and ask
    // it again. Whether an advert is loaded is checked after the delay, right before showing it.
    Engine::Ref<ShopUIForm> self(this);
    Manager::UIManager::I().DelayToDo(0.15f, [self] {
        auto& ads = Manager::ADManager::I();
        if (ads.IsRewardLoaded()) {
            ads.ShowRewardAd([self] {
                if (ShopUIForm* shop = self.Get()) shop->OnFreeCoinRwdADEnd();
            });
        } else if (auto* messages = Manager::UIManager::I().PopMsgHandler()) {
            messages->ShowMsgKey(Manager::ADManager::kNoAdMessageKey);
        }
    });
}

void ShopUIForm::OnFreeCoinRwdADEnd() {
    Manager::AnalyticsManager::I().OnRewardShow("shop_coins");
    // Without a handler the flying coins are skipped, and the coin change below still goes ahead.
    if (auto* handler = Manager::UIManager::I().GetHandler<UI::CoinHandler>())
        handler->GenerateCoins(25, GetObject().Rect().Position(), coins);
    coinTween.Kill();
    coinTween = CoinChange(FreeCoins);
    coinTween.SetDelay(FreeCoinsCounterDelay);
}

// Every pointer the copy constructor takes over needs a line here; one left out would make the
// clone act on the source's object.
void ShopUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnBack);
    map.Remap(btnPipeSkins);
    map.Remap(btBackgrounds);
    map.Remap(btnRandomBuy);
    map.Remap(btnWatchAD);
    map.Remap(txtCoinAmount);
    map.Remap(pipeSkinsCtrl);
    map.Remap(backgroundsCtrl);
    map.Remap(selector);
    map.Remap(coins);
    map.Remap(lockedTip);
}

}  // namespace Tarnwick::UI::UIForms
