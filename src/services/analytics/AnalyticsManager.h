#pragma once
// AnalyticsManager: the one front for the analytics events service. Each method is one event of the
// game with a fixed name and its parameters in a fixed order; callers hand in the values (level,
// skin, date text) so this class needs no game state. The attribution milestones of won levels go
// out through here too. While the developers' echo is on (AnalyticsEcho, toggled by the level
// controller's debug flag) each event is also logged and toasted. Sending never fails towards the
// caller: a missing service loses the event.
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/EventParams.h"

namespace Tarnwick::Manager {

class AnalyticsManager : public Quillon::Common::Singleton<AnalyticsManager> {
  public:
    using EventParams = Platform::Analytics::EventParams;

    // Where the experiments listen; each hook runs after its event was sent. Empty hooks do nothing.
    struct ExperimentHooks {
        std::function<void(bool win)> onLevelEnd;
        std::function<void(const std::string& where)> onInterShow;
        std::function<void(const std::string& where)> onRewardShow;
    };

    // The saved level numbers whose win sends an attribution milestone.
    static constexpr int MilestoneLevels[] = {15, 30, 60, 150, 250, 500, 750};

    // Over given services (tests, or a second log); starts the events service with apiKey.
    AnalyticsManager(Platform::Analytics::AnalyticsService& events,
                     Platform::Analytics::AttributionService& attribution, const std::string& apiKey);

    // The events service's API key from the configuration ("analytics"/"apiKey"); a warning when it
    // is not 20 capital letters and digits.
    static std::string ConfiguredApiKey();

    void SetExperimentHooks(ExperimentHooks hooks) { hooks_ = std::move(hooks); }

    void OnLevelStart(int level);
    void OnLevelEnd(int level, int bottleId, int backgroundId, int duration);
    void OnLevelRestart(int levelId, int duration);
    void OnFreeGift(const std::string& result, int levelId);
    void OnRewardShow(const std::string& where);
    void OnInterShow(const std::string& where, int levelId);
    void OnOpenAdShow();
    void OnPropsUse(const std::string& which, int levelId);
    void OnDailyPropsUse(const std::string& which, const std::string& date);
    // The dead-end banner came up: reason "no_way" (no pours sort the board) or "too_few_moves".
    void OnDeadEnd(const std::string& reason, int levelId);
    void OnDailyDeadEnd(const std::string& reason, const std::string& date);
    void OnHintClick(bool success);
    void OnClickSetting();
    void OnClickShop();
    void OnChangeBottle(int bottleId);
    void OnBuyBottle(int bottleSum);
    void OnChangeBackground(int backgroundId);
    void OnBuyBackground(int backgroundSum);
    void OnClickDailyChallenge(int level);
    void OnDailyStart(const std::string& date);
    void OnDailyRestart(const std::string& date);
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failure_reason,
                    int wins);
    void OnDailyRevive(const std::string& which, const std::string& date);
    void OnGetDailyTrophy(const std::string& which);
    void OnClickTrophies();
    void OnExpStart(const std::string& content, const std::string& group);
    void OnExperimentHideWaterModeLevelEnd(const std::string& content, const std::string& group, bool win);
    void OnInterShowExperiment(const std::string& content, const std::string& group,
                               const std::string& where);
    void OnExperimentRewardShow(const std::string& content, const std::string& group,
                                const std::string& where);

    // A won normal level: tracks its milestone's attribution token when level is one of
    // MilestoneLevels and a token is configured. True when one was sent.
    bool TrackLevelMilestone(int level);

    // "True" / "False", the text booleans are sent as.
    static std::string BoolText(bool value) { return value ? "True" : "False"; }

  private:
    friend class Quillon::Common::Singleton<AnalyticsManager>;
    // The process's services over the data folder, with the configured key.
    AnalyticsManager();

    void Send(const std::string& name, const EventParams& params);
    void Send(const std::string& name);

    Platform::Analytics::AnalyticsService& events_;
    Platform::Analytics::AttributionService& attribution_;
    ExperimentHooks hooks_;
};

}  // namespace Tarnwick::Manager
