/*
 * Fills hooks with lambdas that capture nothing and fetch their manager through I() only when they
 * are called, so Wire can run before the managers exist. Events flow from adverts and experiments
 * to the analytics front; WireAnalyticsListeners adds the way back, handing the front the
 * experiments' own handlers. That second step calls AnalyticsManager::I() at once, so it belongs
 * after the point where the launcher makes that manager.
 */
#include "flow/launch/LaunchHooks.h"

#include "flow/experiments/ExperimentUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/FormHooks.h"

namespace Tarnwick::Manager {

namespace {

// The screens, the level controller and the shop fill their own hooks as they register or wake;
// what is left is the language and the analytics front, which know nothing of forms.
void WireForms() {
    using UI::FormHooks;
    FormHooks::getText = [](const std::string& key) { return LocalizationManager::I().GetText(key); };
    FormHooks::onChangeBackground = [](int id) { AnalyticsManager::I().OnChangeBackground(id); };
}

void WireAnalyticsSenders() {
    ADManager::analytics.onInterShow = [](const std::string& where, int level) {
        AnalyticsManager::I().OnInterShow(where, level);
    };
    ADManager::analytics.onOpenAdShow = [] { AnalyticsManager::I().OnOpenAdShow(); };
    // The four calls are matched by position: experiment start, level end, interstitial shown,
    // reward shown. The last two take the same parameters, so exchanging them would still compile
    // and send each event under the other's name.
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
    // These are matched by position too: level end, interstitial, reward.
    AnalyticsManager::I().SetExperimentHooks({Experiment::ExperimentUtils::OnLevelEnd,
                                              Experiment::ExperimentUtils::OnInterShow,
                                              Experiment::ExperimentUtils::OnRewardShow});
}

}  // namespace Tarnwick::Manager
