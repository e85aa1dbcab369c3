/*
 * Replaces the services behind the game context with recorders, so that a test can set what the
 * game is told and read back what it asked for. Calls made by the game end up in plain public
 * vectors, counters and callbacks of the fakes, in the order they came. FakeContext owns one fake
 * of each kind, puts their addresses into a GameContext and installs that through a Scope held as
 * its last member. The fakes therefore have to outlive the scope, and a FakeContext has to outlive
 * the game code that uses it.
 */
#pragma once
// FakeContext: the game's services as tests watch them: adverts that are ready (or not) and keep the
// reward until the test "watches" it, analytics events by name with their parameters in order, the
// sounds and vibrations, texts from a function, the device a test describes. Installed while it
// lives; the previous context comes back after it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/GameContext.h"

namespace GameTests {

// Rewarded adverts are ready by default and interstitials are not, so a test has to set
// interLoaded before IsInterLoaded says yes. ShowInterstitial records the place even when
// interLoaded is false.
struct FakeAds : Tarnwick::IAds {
    bool loaded = true;
    bool interLoaded = false;
    int shown = 0;
    // One slot only: showing a second advert before Watch replaces the first reward, while shown
    // counts both.
    std::function<void()> pendingReward;
    std::vector<Tarnwick::Manager::InterAdWhere> interstitials;
    std::vector<float> adFree;

    bool IsRewardLoaded() override { return loaded; }
    void ShowRewardAd(std::function<void()> onReward) override {
        ++shown;
        pendingReward = std::move(onReward);
    }
    bool IsInterLoaded() override { return interLoaded; }
    void ShowInterstitial(Tarnwick::Manager::InterAdWhere where) override { interstitials.push_back(where); }
    void SetAdFreeCountDown(float seconds) override { adFree.push_back(seconds); }
    // Pays the advert shown last, as the ad manager does once it was watched; false when none waits.
    bool Watch() {
        if (!pendingReward) return false;
        // The callback is taken out and the slot cleared before it runs, because a reward may show
        // the next advert. Clearing afterwards would wipe the reward just stored. The explicit
        // clear is needed since a moved-from std::function has no specified content.
        auto reward = std::move(pendingReward);
        pendingReward = {};
        reward();
        return true;
    }
};

// Parameters are kept as text whatever their type, so one Event shape fits all calls:
// OnFreeGift("x", 12) becomes {"x", "12"}.
struct FakeAnalytics : Tarnwick::IAnalytics {
    struct Event {
        std::string name;
        std::vector<std::string> args;
        // Lets a test compare whole vectors of events with EXPECT_EQ, which checks names,
        // parameters and order at once.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;

    // The events of one name, each as its parameters.
    std::vector<std::vector<std::string>> Of(const std::string& name) const {
        // Keeps the order of recording; a name that was never reported gives an empty list.
        std::vector<std::vector<std::string>> found;
        for (const Event& e : events)
            if (e.name == name) found.push_back(e.args);
        return found;
    }

    void OnRewardShow(const std::string& where) override { Add("OnRewardShow", {where}); }
    void OnFreeGift(const std::string& result, int levelId) override {
        Add("OnFreeGift", {result, std::to_string(levelId)});
    }
    void OnChangeBottle(int bottleId) override { Add("OnChangeBottle", {std::to_string(bottleId)}); }
    void OnChangeBackground(int backgroundId) override {
        Add("OnChangeBackground", {std::to_string(backgroundId)});
    }
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                    int wins) override {
        Add("OnDailyEnd", {date, result, failureReason, std::to_string(wins)});
    }
    void OnDailyRevive(const std::string& which, const std::string& date) override {
        Add("OnDailyRevive", {which, date});
    }
    void OnGetDailyTrophy(const std::string& which) override { Add("OnGetDailyTrophy", {which}); }
    void OnClickTrophies() override { Add("OnClickTrophies", {}); }
    void OnInterShow(const std::string& where, int levelId) override {
        Add("OnInterShow", {where, std::to_string(levelId)});
    }
    void OnOpenAdShow() override { Add("OnOpenAdShow", {}); }
    void TrackLevelMilestone(int level) override { Add("TrackLevelMilestone", {std::to_string(level)}); }
    void OnExpStart(const std::string& content, const std::string& group) override {
        Add("OnExpStart", {content, group});
    }
    void OnExperimentHideWaterModeLevelEnd(const std::string& content, const std::string& group,
                                           bool win) override {
        // The flag is recorded as "True" or "False" with a capital, so expectations have to be
        // spelled that way.
        Add("OnExperimentHideWaterModeLevelEnd", {content, group, win ? "True" : "False"});
    }
    void OnInterShowExperiment(const std::string& content, const std::string& group,
                               const std::string& where) override {
        Add("OnInterShowExperiment", {content, group, where});
    }
    void OnExperimentRewardShow(const std::string& content, const std::string& group,
                                const std::string& where) override {
        Add("OnExperimentRewardShow", {content, group, where});
    }

  private:
    void Add(std::string name, std::vector<std::string> args) {
        events.push_back({std::move(name), std::move(args)});
    }
};

struct FakeAudio : Tarnwick::IAudio {
    std::vector<Tarnwick::Utility::AudioClipEnum> sounds;
    std::vector<long> vibrations;
    void PlaySe(Tarnwick::Utility::AudioClipEnum clip) override { sounds.push_back(clip); }
    void Vibrate(long milliseconds) override { vibrations.push_back(milliseconds); }
};

struct FakeTexts : Tarnwick::ITexts {
    // Empty: a text is its key.
    std::function<std::string(const std::string&)> text;
    std::function<void()> listener;  // the one language listener, until removed
    std::string GetText(const std::string& key) override { return text ? text(key) : key; }
    // Holds a single listener under the fixed id 1; adding another one silently replaces the
    // first.
    int AddLanguageListener(std::function<void()> heard) override {
        listener = std::move(heard);
        return 1;
    }
    // The id is ignored, so any removal clears the listener.
    void RemoveLanguageListener(int) override { listener = nullptr; }
};

struct FakeDevice : Tarnwick::IDevice {
    std::optional<Display> display;  // empty: the desktop's
    bool landscapeLeft = false;
    // Without a display set by the test, the call goes to the base class's own implementation.
    Display CurrentDisplay() override { return display ? *display : IDevice::CurrentDisplay(); }
    bool IsLandscapeLeft() override { return landscapeLeft; }
};

class FakeContext {
  public:
    FakeAds ads;
    FakeAnalytics analytics;
    FakeAudio audio;
    FakeTexts texts;
    FakeDevice device;

    // Context() may run this early because the fakes are declared above scope_ and so already
    // exist when their addresses are taken.
    FakeContext() : scope_(Context()) {}
    // A copy would have fakes of its own, while its scope still carried pointers to those of the
    // original. Deleting the copy rules out moving as well.
    FakeContext(const FakeContext&) = delete;
    FakeContext& operator=(const FakeContext&) = delete;

    // The result points at this object's members and is valid only as long as this object lives.
    Tarnwick::GameContext Context() {
        Tarnwick::GameContext context;
        context.ads = &ads;
        context.analytics = &analytics;
        context.audio = &audio;
        context.texts = &texts;
        context.device = &device;
        return context;
    }

  private:
    // Has to stay the last member: members are destroyed in reverse order, so the previous context
    // is back before the fakes it replaces disappear.
    Tarnwick::GameContext::Scope scope_;
};

}  // namespace GameTests
