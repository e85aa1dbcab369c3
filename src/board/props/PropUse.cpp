/*
 * Looks up the play mode and the player's record at each call instead of keeping them, so event
 * names and stock follow the level on screen at that moment.
 */
#include "board/props/PropUse.h"

#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

Data::UserData& PropUse::User() {
    return Manager::DataManager::I().UserData;
}

bool PropUse::IsDaily() {
    return UIForms::GameUIForm::CurrentPlay().IsDailyChallenge();
}

void PropUse::ReportUse(const std::string& name) {
    auto& analytics = Manager::AnalyticsManager::I();
    if (IsDaily())
        analytics.OnDailyPropsUse("daily_" + name,
                                  Manager::DataManager::I().DailyChallengeData.SelectDateString());
    else
        analytics.OnPropsUse(name, User().level);
}

std::string PropUse::RewardName(const std::string& name) {
    return IsDaily() ? "daily_" + name : name;
}

// The reward is handed over only when an advert is ready. Otherwise it is dropped unrun and the
// player sees a message, so callers must put everything that depends on payment inside it.
void PropUse::PayWithAdvert(std::function<void()> reward) {
    auto& ads = Manager::ADManager::I();
    if (ads.IsRewardLoaded()) {
        ads.ShowRewardAd(std::move(reward));
        return;
    }
    if (auto* msg = Manager::UIManager::I().PopMsgHandler())
        msg->ShowMsgKey(Manager::ADManager::kNoAdMessageKey);
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
