#include "flow/launch/LaunchHooks.h"

#include "board/end/ClaimRewardUIForm.h"
#include "board/screen/GameUIForm.h"
#include "flow/experiments/ExperimentUtils.h"
#include "flow/game/GameManager.h"
#include "meta/shop/BackgroundUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/FormHooks.h"

namespace Tarnwick::Manager {

namespace {

bool InDailyChallenge() {
    return !GameManager::IsNull() && GameManager::I().GameMode == Tarnwick::GameMode::DailyChallenge;
}

void WireForms() {
    using UI::FormHooks;
    FormHooks::getText = [](const std::string& key) { return LocalizationManager::I().GetText(key); };
    FormHooks::getBackgroundSprite = [](int id) { return Utility::BackgroundUtils::GetBackgroundSprite(id); };
    FormHooks::onChangeBackground = [](int id) { AnalyticsManager::I().OnChangeBackground(id); };
    FormHooks::isDailyChallengeMode = InDailyChallenge;
    FormHooks::handleWavingLeaves = [](UI::UIForm& form, int id) {
        if (auto* game = dynamic_cast<UI::UIForms::GameUIForm*>(&form)) game->HandleWavingLeaves(id);
    };
    FormHooks::gameScreenBack = [](UI::UIForm& form) {
        if (auto* game = dynamic_cast<UI::UIForms::GameUIForm*>(&form)) game->OnBackClick();
    };
    FormHooks::claimRewardBack = [](UI::UIForm& form) {
        if (auto* claim = dynamic_cast<UI::UIForms::ClaimRewardUIForm*>(&form)) claim->OnClaimClicked();
    };
}

void WireAnalyticsSenders() {
    ADManager::analytics.onInterShow = [](const std::string& where, int level) {
        AnalyticsManager::I().OnInterShow(where, level);
    };
    ADManager::analytics.onOpenAdShow = [] { AnalyticsManager::I().OnOpenAdShow(); };
    Experiment::ExperimentUtils::SetAnalytics(
        {[](const std::string& content, const std::string& group) {
             AnalyticsManager::I().OnExpStart(content, group);
         },
         [](const std::string& content, const std::string& group, bool win) {
             AnalyticsManager::I().OnExperimentHideWaterModeLevelEnd(content, group, win);
         },
         [](const std::string& content, const std::string& group, const std::string& where) {
             AnalyticsManager::I().OnInterShowExperiment(content, group, where);
         },
         [](const std::string& content, const std::string& group, const std::string& where) {
             AnalyticsManager::I().OnExperimentRewardShow(content, group, where);
         }});
}

}  // namespace

void LaunchHooks::Wire() {
    WireForms();
    WireAnalyticsSenders();
}

void LaunchHooks::WireAnalyticsListeners() {
    AnalyticsManager::I().SetExperimentHooks({Experiment::ExperimentUtils::OnLevelEnd,
                                              Experiment::ExperimentUtils::OnInterShow,
                                              Experiment::ExperimentUtils::OnRewardShow});
}

}  // namespace Tarnwick::Manager
