/*
 * Answers the game context's interfaces by passing each call to the manager or helper behind it.
 * The adapters hold no data, so the state stays in the managers and the adapters can exist before
 * them. Calls that must not bring a manager into being test IsNull first and give a neutral
 * answer; the others go straight to I(). Make ties the four adapters into one context for the
 * launcher to install.
 */
#include "flow/launch/LiveContext.h"

#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/audio/AudioManager.h"
#include "settings/audio/VibraUtils.h"
#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::Manager {

namespace {

class LiveAds final : public IAds {
  public:
    bool IsRewardLoaded() override { return ADManager::I().IsRewardLoaded(); }
    void ShowRewardAd(std::function<void()> onReward) override {
        ADManager::I().ShowRewardAd(std::move(onReward));
    }
    // The null test comes first, so asking about an interstitial before start-up has made the ad
    // manager answers false instead of making it early. The other advert calls have no such test.
    bool IsInterLoaded() override { return !ADManager::IsNull() && ADManager::I().IsInterLoaded(); }
    void ShowInterstitial(InterAdWhere where) override { ADManager::I().ShowInterstitialAd(where); }
    void SetAdFreeCountDown(float seconds) override { ADManager::I().SetADFreeCountDown(seconds); }
};

// Pure forwarding with the arguments unchanged; a new event needs its override here and its
// counterpart on the analytics manager.
class LiveAnalytics final : public IAnalytics {
  public:
    void OnRewardShow(const std::string& where) override { Front().OnRewardShow(where); }
    void OnFreeGift(const std::string& result, int levelId) override { Front().OnFreeGift(result, levelId); }
    void OnChangeBottle(int bottleId) override { Front().OnChangeBottle(bottleId); }
    void OnChangeBackground(int backgroundId) override { Front().OnChangeBackground(backgroundId); }
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                    int wins) override {
        Front().OnDailyEnd(date, result, failureReason, wins);
    }
    void OnDailyRevive(const std::string& which, const std::string& date) override {
        Front().OnDailyRevive(which, date);
    }
    void OnGetDailyTrophy(const std::string& which) override { Front().OnGetDailyTrophy(which); }
    void OnClickTrophies() override { Front().OnClickTrophies(); }
    void OnInterShow(const std::string& where, int levelId) override { Front().OnInterShow(where, levelId); }
    void OnOpenAdShow() override { Front().OnOpenAdShow(); }
    void TrackLevelMilestone(int level) override { Front().TrackLevelMilestone(level); }
    void OnExpStart(const std::string& content, const std::string& group) override {
        Front().OnExpStart(content, group);
    }
    void OnExperimentHideWaterModeLevelEnd(const std::string& content, const std::string& group,
                                           bool win) override {
        Front().OnExperimentHideWaterModeLevelEnd(content, group, win);
    }
    void OnInterShowExperiment(const std::string& content, const std::string& group,
                               const std::string& where) override {
        Front().OnInterShowExperiment(content, group, where);
    }
    void OnExperimentRewardShow(const std::string& content, const std::string& group,
                                const std::string& where) override {
        Front().OnExperimentRewardShow(content, group, where);
    }

  private:
    // Looks the manager up on each call instead of keeping a reference, so this adapter can be
    // built, and handed out, before analytics is started.
    static AnalyticsManager& Front() { return AnalyticsManager::I(); }
};

class LiveAudio final : public IAudio {
  public:
    // Silent until start-up has made the audio manager.
    void PlaySe(Utility::AudioClipEnum clip) override {
        // A sound asked for too early is dropped, not queued for later.
        if (!AudioManager::IsNull()) AudioManager::I().PlaySe(clip);
    }
    // Vibration goes through a static helper, so it needs no null test and does not depend on the
    // audio manager.
    void Vibrate(long milliseconds) override { Utility::VibraUtils::Vibrate(milliseconds); }
};

class LiveTexts final : public ITexts {
  public:
    // Unlike the listener calls below, a text lookup does not test for the manager: it has to
    // answer with a text, so it goes to I() even early on.
    std::string GetText(const std::string& key) override { return LocalizationManager::I().GetText(key); }
    // Nobody hears of a change before localization is up (there is none to hear).
    int AddLanguageListener(std::function<void()> listener) override {
        // The answer -1 means nothing was registered. The listener is not kept for later either,
        // so whoever needs language changes has to register once localization is up.
        return LocalizationManager::IsNull() ? -1 : LocalizationManager::I().AddListener(std::move(listener));
    }
    void RemoveLanguageListener(int id) override {
        // Without the test, removing a listener while no manager exists would go through I() just
        // to take away something that cannot be there.
        if (!LocalizationManager::IsNull()) LocalizationManager::I().RemoveListener(id);
    }
};

}  // namespace

// The adapters are function statics: made on the first call and alive until the program ends, so
// the addresses stored in the context stay valid after this returns. A second call gives another
// context pointing at the same four objects.
GameContext LiveContext::Make() {
    static LiveAds ads;
    static LiveAnalytics analytics;
    static LiveAudio audio;
    static LiveTexts texts;
    GameContext context;
    context.ads = &ads;
    context.analytics = &analytics;
    context.audio = &audio;
    context.texts = &texts;
    return context;
}

}  // namespace Tarnwick::Manager
