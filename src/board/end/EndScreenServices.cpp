/*
 * Each call looks at its own function slot first: a filled slot takes the whole call and supplies
 * its result, while an empty one lets the call go on to the real shop, board, advert or analytics
 * code. The slots are static, so whatever a test puts in one stays for the rest of the program
 * until Reset empties it. GenerateCoins and ScrollShopTo also give up quietly when the form
 * manager or the piece they need is not there, and StartNextLevel has nothing real behind it.
 */
#include "board/end/EndScreenServices.h"

#include <algorithm>
#include <vector>

#include "board/liquid/PipeUtils.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/BackgroundItem.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/PipeItem.h"
#include "meta/shop/ShopSvCtrl.h"
#include "meta/shop/ShopUIForm.h"
#include "meta/shop/ShopUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::EndSreen {

void EndScreenServices::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    if (generateCoins) return generateCoins(count, fromPos, to);
    if (Manager::UIManager::IsNull()) return;
    if (UI::CoinHandler* handler = Manager::UIManager::I().GetHandler<UI::CoinHandler>())
        handler->GenerateCoins(count, fromPos, to);
}

int EndScreenServices::GetRandomLockedPipeSkin() {
    return getRandomLockedPipeSkin ? getRandomLockedPipeSkin()
                                   : Utility::ShopUtils::GetRandomLockedPipeSkin();
}

void EndScreenServices::UnlockPipeSkin(int id) {
    if (unlockPipeSkin) return unlockPipeSkin(id);
    Utility::ShopUtils::UnlockPipeSkin(id);
}

bool EndScreenServices::IsPipeSkinUnlocked(int id) {
    return isPipeSkinUnlocked ? isPipeSkinUnlocked(id) : Utility::ShopUtils::IsPipeSkinUnlocked(id);
}

void EndScreenServices::SetPipeStandard(int id) {
    if (setPipeStandard) return setPipeStandard(id);
    Manager::PipeManager::I().SetPipeStandard(id);
}

std::shared_ptr<Engine::Sprite> EndScreenServices::GetPipeCoverSprite(int id) {
    return getPipeCoverSprite ? getPipeCoverSprite(id) : Utility::PipeUtils::GetPipeCoverSprite(id);
}

std::optional<EndScreenServices::ShopItemInfo> EndScreenServices::DescribeShopItem(Engine::Object& view) {
    if (describeShopItem) return describeShopItem(view);
    // The pipe component is asked for first, so it wins should a view carry both. A view with
    // neither gives nullopt, and callers have to test for that before using the id.
    if (auto* pipe = view.GetComponent<UI::UIForms::PipeItem>())
        return ShopItemInfo{ShopItemKind::PipeSkin, pipe->id};
    if (auto* background = view.GetComponent<UI::UIForms::BackgroundItem>())
        return ShopItemInfo{ShopItemKind::Background, background->id};
    return std::nullopt;
}

void EndScreenServices::DeselectShopItem(Engine::Object& view) {
    if (deselectShopItem) return deselectShopItem(view);
    // Looked up through ItemBase, so the caller need not say which kind of item the view shows. A
    // view without one is left as it is.
    if (auto* item = view.GetComponent<UI::UIForms::ItemBase>()) item->OnDeselected();
}

void EndScreenServices::ScrollShopTo(ShopItemInfo item) {
    if (scrollShopTo) return scrollShopTo(item);
    using UI::UIForms::ShopPageEnum;
    UI::UIForms::ShopUIForm* shop = nullptr;
    // TryGetUIForm fills shop in, and the lines below rely on it having succeeded. Without a form
    // manager or a shop form there is no list to scroll.
    if (Manager::UIManager::IsNull() || !Manager::UIManager::I().TryGetUIForm(shop)) return;
    if (auto* grid = shop->Grid(item.kind == ShopItemKind::PipeSkin ? ShopPageEnum::PipeSkins
                                                                    : ShopPageEnum::Backgrounds))
        grid->ScrollTo(item.id);
}

void EndScreenServices::StartNextLevel() {
    if (startNextLevel) startNextLevel();
}

bool EndScreenServices::IsRewardLoaded() {
    return isRewardLoaded ? isRewardLoaded() : Manager::ADManager::I().IsRewardLoaded();
}

void EndScreenServices::ShowRewardAd(std::function<void()> onReward) {
    // onReward is moved in both branches, but the return here means just one of them takes it.
    if (showRewardAd) return showRewardAd(std::move(onReward));
    Manager::ADManager::I().ShowRewardAd(std::move(onReward));
}

void EndScreenServices::ReportFreeGift(const std::string& result, int level) {
    if (reportFreeGift) return reportFreeGift(result, level);
    Manager::AnalyticsManager::I().OnFreeGift(result, level);
}

void EndScreenServices::ReportRewardShow(const std::string& where) {
    if (reportRewardShow) return reportRewardShow(where);
    Manager::AnalyticsManager::I().OnRewardShow(where);
}

// A slot added to the class needs its line here too, or a function set by one test would still
// answer in the next.
void EndScreenServices::Reset() {
    generateCoins = {};
    getRandomLockedPipeSkin = {};
    unlockPipeSkin = {};
    isPipeSkinUnlocked = {};
    setPipeStandard = {};
    getPipeCoverSprite = {};
    describeShopItem = {};
    deselectShopItem = {};
    scrollShopTo = {};
    startNextLevel = {};
    isRewardLoaded = {};
    showRewardAd = {};
    reportFreeGift = {};
    reportRewardShow = {};
}

}  // namespace Tarnwick::EndSreen
