#include "flow/launch/LaunchHooks.h"

#include "board/liquid/PipeUtils.h"
#include "board/pipes/PipeManager.h"
#include "data/experiment/ExperimentUtils.h"
#include "flow/game/GameManager.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/forms/FormHooks.h"

namespace Tarnwick::Manager {

void LaunchHooks::Wire() {
    WireShop();
}

void LaunchHooks::WireShop() {
    using UI::UIForms::ShopLinks;
    // Without a board (tools, tests) there are no bottles to repaint, and none is made for it.
    ShopLinks::changePipesSkin = [](int id) {
        if (!PipeManager::IsNull()) PipeManager::I().ChangePipesSkin(id);
    };
    ShopLinks::getPipeCoverSprite = [](int id) { return Utility::PipeUtils::GetPipeCoverSprite(id); };
    // The form manager's background change shows the shop's picture of that background.
    UI::FormHooks::getBackgroundSprite = [](int id) {
        return Utility::BackgroundUtils::GetBackgroundSprite(id);
    };
}

void LaunchHooks::WireAnalyticsListeners() {
    // These are matched by position too: level end, interstitial, reward.
    AnalyticsManager::I().SetExperimentHooks({Experiment::ExperimentUtils::OnLevelEnd,
                                              Experiment::ExperimentUtils::OnInterShow,
                                              Experiment::ExperimentUtils::OnRewardShow});
}

}  // namespace Tarnwick::Manager
