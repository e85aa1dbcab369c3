#include "board/end/EndScreenServices.h"

#include <algorithm>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::EndSreen {

namespace {
constexpr int kSkinCount = 8;
}

void EndScreenServices::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    if (generateCoins) generateCoins(count, fromPos, to);
}

int EndScreenServices::GetRandomLockedPipeSkin() {
    if (getRandomLockedPipeSkin) return getRandomLockedPipeSkin();
    const std::vector<int>& owned = Manager::DataManager::I().ShopData.unlockedPipeSkins;
    std::vector<int> locked;
    for (int id = 0; id < kSkinCount; ++id)
        if (std::find(owned.begin(), owned.end(), id) == owned.end()) locked.push_back(id);
    if (locked.empty()) return -1;
    return locked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void EndScreenServices::UnlockPipeSkin(int id) {
    if (unlockPipeSkin) return unlockPipeSkin(id);
    std::vector<int>& owned = Manager::DataManager::I().ShopData.unlockedPipeSkins;
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
}

void EndScreenServices::SetPipeStandard(int id) {
    if (setPipeStandard) setPipeStandard(id);
}

std::shared_ptr<Engine::Sprite> EndScreenServices::GetPipeCoverSprite(int id) {
    if (getPipeCoverSprite) return getPipeCoverSprite(id);
    return Engine::AssetUtils::LoadAsset<Engine::Sprite>("PipePackages_pipepackage_" + std::to_string(id) + "_cover");
}

std::optional<EndScreenServices::ShopItemInfo> EndScreenServices::DescribeShopItem(Engine::Object& view) {
    return describeShopItem ? describeShopItem(view) : std::nullopt;
}

void EndScreenServices::DeselectShopItem(Engine::Object& view) {
    if (deselectShopItem) deselectShopItem(view);
}

void EndScreenServices::ScrollShopTo(ShopItemInfo item) {
    if (scrollShopTo) scrollShopTo(item);
}

void EndScreenServices::StartNextLevel() {
    if (startNextLevel) startNextLevel();
}

bool EndScreenServices::IsRewardLoaded() {
    return isRewardLoaded ? isRewardLoaded() : Manager::ADManager::I().IsRewardLoaded();
}

void EndScreenServices::ShowRewardAd(std::function<void()> onReward) {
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

void EndScreenServices::Reset() {
    generateCoins = {};
    getRandomLockedPipeSkin = {};
    unlockPipeSkin = {};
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
