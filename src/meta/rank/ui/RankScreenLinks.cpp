#include "meta/rank/ui/RankScreenLinks.h"

namespace Tarnwick::UI::UIForms {

void RankScreenLinks::SetDefaults() {}

void RankScreenLinks::Clear() {
    startNextLevel = {};
    showGameEndInterstitial = {};
    canShowGuide = {};
    showSkinGuide = {};
    addCoins = {};
    isRewardLoaded = {};
    showRewardAd = {};
    onRewardShow = {};
}

}  // namespace Tarnwick::UI::UIForms
