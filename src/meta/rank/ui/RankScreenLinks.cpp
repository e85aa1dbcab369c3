#include "meta/rank/ui/RankScreenLinks.h"

#include "meta/shop/ShopUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::UI::UIForms {

void RankScreenLinks::StartNextLevel() {
    if (startNextLevel) startNextLevel();
}

void RankScreenLinks::ShowGameEndInterstitial() {
    if (showGameEndInterstitial)
        showGameEndInterstitial();
    else
        Manager::ADManager::I().ShowInterstitialAd(Manager::InterAdWhere::game_end);
}

bool RankScreenLinks::CanShowGuide() {
    return canShowGuide ? canShowGuide() : Utility::ShopUtils::CanShowGuide();
}

bool RankScreenLinks::IsRewardLoaded() {
    return isRewardLoaded ? isRewardLoaded() : Manager::ADManager::I().IsRewardLoaded();
}

void RankScreenLinks::ShowRewardAd(std::function<void()> onReward) {
    if (showRewardAd)
        showRewardAd(std::move(onReward));
    else
        Manager::ADManager::I().ShowRewardAd(std::move(onReward));
}

void RankScreenLinks::OnRewardShow(const std::string& where) {
    if (onRewardShow)
        onRewardShow(where);
    else
        Manager::AnalyticsManager::I().OnRewardShow(where);
}

std::string RankScreenLinks::Text(const std::string& key, const std::vector<std::string>& args) {
    auto& localization = Manager::LocalizationManager::I();
    return Manager::LocalizationManager::FormatText(localization.GetText(key), args);
}

std::string RankScreenLinks::TextOr(const std::string& key, const std::string& fallback,
                                    const std::vector<std::string>& args) {
    const auto& dic = Manager::LocalizationManager::I().langDic;
    const auto found = dic.find(key);
    return Manager::LocalizationManager::FormatText(found != dic.end() ? found->second : fallback, args);
}

void RankScreenLinks::Clear() {
    startNextLevel = {};
    showGameEndInterstitial = {};
    canShowGuide = {};
    isRewardLoaded = {};
    showRewardAd = {};
    onRewardShow = {};
}

}  // namespace Tarnwick::UI::UIForms
