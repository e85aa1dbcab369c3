#pragma once
// IAnalytics: the analytics events that screens, the bottles, the ad policy and the experiments send,
// by the names of the analytics front (Manager::AnalyticsManager), which the game's context forwards
// them to. Each does nothing unless a context says otherwise.
#include <string>

namespace Tarnwick {

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void OnRewardShow(const std::string& /*where*/) {}
    virtual void OnFreeGift(const std::string& /*result*/, int /*levelId*/) {}
    virtual void OnChangeBottle(int /*bottleId*/) {}
    virtual void OnChangeBackground(int /*backgroundId*/) {}
    virtual void OnDailyEnd(const std::string& /*date*/, const std::string& /*result*/,
                            const std::string& /*failureReason*/, int /*wins*/) {}
    virtual void OnDailyRevive(const std::string& /*which*/, const std::string& /*date*/) {}
    virtual void OnGetDailyTrophy(const std::string& /*which*/) {}
    virtual void OnClickTrophies() {}
    // A shown interstitial (the saved level, 0 in the daily challenge) and a shown app-open advert.
    virtual void OnInterShow(const std::string& /*where*/, int /*levelId*/) {}
    virtual void OnOpenAdShow() {}
    // The attribution milestone of a won level (only the levels that have one are sent).
    virtual void TrackLevelMilestone(int /*level*/) {}
    // The experiments' own events.
    virtual void OnExpStart(const std::string& /*content*/, const std::string& /*group*/) {}
    virtual void OnExperimentHideWaterModeLevelEnd(const std::string& /*content*/,
                                                   const std::string& /*group*/, bool /*win*/) {}
    virtual void OnInterShowExperiment(const std::string& /*content*/, const std::string& /*group*/,
                                       const std::string& /*where*/) {}
    virtual void OnExperimentRewardShow(const std::string& /*content*/, const std::string& /*group*/,
                                        const std::string& /*where*/) {}
};

}  // namespace Tarnwick
