/*
 * Fronts AdSdk with one rewarded slot and a set of named interstitial and native placements, which
 * are created on first request and shared afterwards. Loading and showing are passed on to the
 * SDK, while the setters and lifecycle calls record values inside sdk_.Locked; onCreate also
 * starts mediation. The listener given to loadRewardAd receives the rewarded slot's events, from
 * the load result to the dismissal. An interstitial has to be made with getInterstitialAd before
 * showInterAd can find it.
 */
#include "platform/ads/AdManager.h"

#include <stdexcept>

#include "platform/ads/AdSdk.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/NativeAdPlacement.h"
#include "platform/ads/SdkCrashReporter.h"
#include "platform/device/Log.h"

namespace Platform::Ads {

AdManager::AdManager(AdSdk& sdk) : sdk_(sdk) {
    rewarded_ = sdk_.CreateSlot(AdKind::Rewarded, "reward");
}

AdManager::~AdManager() = default;

void AdManager::addTestDevices(const std::string& id) {
    sdk_.Locked([&] { testDevices_.push_back(id); });
}

void AdManager::enableAttribution(bool enabled) {
    sdk_.Locked([&] { attribution_ = enabled; });
}

void AdManager::setCrashReporter(std::shared_ptr<SdkCrashReporter> reporter) {
    sdk_.Locked([&] { crashReporter_ = std::move(reporter); });
}

void AdManager::setPreferedBannerSize(int size) {
    sdk_.Locked([&] { bannerSize_ = size; });
}

// Held weakly: the caller keeps the listener alive, and one released before mediation is ready is
// skipped.
void AdManager::setMediationInitListener(std::shared_ptr<MediationInitListener> listener) {
    sdk_.Locked([&] { mediationListener_ = listener; });
}

void AdManager::onCreate() {
    const double delay = sdk_.Settings().mediationDelay;
    sdk_.Locked([&] {
        lifecycle_ = "created";
        if (mediationStarted_) return;
        // Set even when mediation will never report, so a second onCreate changes only the
        // lifecycle state and schedules no second start.
        mediationStarted_ = true;
        if (delay < 0) return;  // this SDK's mediation never reports (exercises the game's time-outs)
        sdk_.ScheduleLocked(delay, [this] {
            mediationReady_ = true;
            // The listener is read when the delay ends, so one set after onCreate but before that
            // moment is still told. The call goes out as a queued event, not straight from the
            // scheduled step.
            sdk_.QueueEventLocked([listener = mediationListener_] {
                if (auto l = listener.lock()) l->onMediationInitialized();
            });
        });
    });
}

void AdManager::onStart() {
    sdk_.Locked([&] { lifecycle_ = "started"; });
}
void AdManager::onResume() {
    sdk_.Locked([&] { lifecycle_ = "resumed"; });
}
void AdManager::onPause() {
    sdk_.Locked([&] { lifecycle_ = "paused"; });
}
void AdManager::onStop() {
    sdk_.Locked([&] { lifecycle_ = "stopped"; });
}
void AdManager::onDestroy() {
    sdk_.Locked([&] { lifecycle_ = "destroyed"; });
}

std::shared_ptr<InterstitialAd> AdManager::getInterstitialAd(const std::string& name) {
    // Checked before the lookup, so with this setting even a name made earlier throws.
    if (sdk_.Settings().placementFailure)
        throw std::runtime_error("ad sdk: cannot create the placement \"" + name + "\"");
    auto found = sdk_.Locked([&] {
        auto it = interstitials_.find(name);
        return it == interstitials_.end() ? nullptr : it->second;
    });
    if (found) return found;
    // Made outside the lock, so two threads can both get here with the same name. emplace keeps
    // the entry that came first and returns it, so both callers receive the same placement and the
    // surplus one is dropped.
    auto made = std::make_shared<InterstitialAd>(sdk_, name);
    return sdk_.Locked([&] { return interstitials_.emplace(name, made).first->second; });
}

std::shared_ptr<NativeAdPlacement> AdManager::getUniNativeAd(const std::string& name) {
    auto found = sdk_.Locked([&] {
        auto it = natives_.find(name);
        return it == natives_.end() ? nullptr : it->second;
    });
    if (found) return found;
    auto made = std::make_shared<NativeAdPlacement>(sdk_, name);
    return sdk_.Locked([&] { return natives_.emplace(name, made).first->second; });
}

void AdManager::loadRewardAd(std::shared_ptr<RewardedAdListener> listener) {
    // The slot's callback does not keep the listener alive. The caller must hold it until the
    // advert is over, or later events, the reward among them, are dropped.
    std::weak_ptr<RewardedAdListener> weak = listener;
    sdk_.Load(rewarded_,
              [weak](SlotEvent event, const AdRef& ad, const std::string& source, const std::string& id) {
                  auto l = weak.lock();
                  if (!l) return;
                  switch (event) {
                      case SlotEvent::Success:
                          l->onSuccess(ad);
                          break;
                      case SlotEvent::Failure:
                          l->onFailure(ad);
                          break;
                      case SlotEvent::Show:
                          l->onShow(ad, source, id);
                          break;
                      case SlotEvent::Reward:
                          l->onFinishWithReward(ad);
                          break;
                      case SlotEvent::Click:
                          l->onClick(ad);
                          break;
                      case SlotEvent::Dismiss:
                          l->onDismiss(ad);
                          break;
                      default:
                          break;
                  }
              });
}

bool AdManager::isRewardAdLoaded() const {
    return sdk_.IsLoaded(rewarded_);
}

bool AdManager::showReward() {
    const bool shown = sdk_.Show(rewarded_);
    if (!shown) {
        // The reporter is copied out under the lock and called afterwards, so Report does not run
        // inside it.
        if (auto reporter = sdk_.Locked([&] { return crashReporter_; }))
            reporter->Report("no rewarded advert to show");
    }
    return shown;
}

bool AdManager::showInterAd(const std::string& type, int /*placeId*/) {
    // A name that getInterstitialAd has not made yet gives false; nothing is created here.
    auto inter = sdk_.Locked([&] {
        auto it = interstitials_.find(type);
        return it == interstitials_.end() ? nullptr : it->second;
    });
    if (!inter) return false;
    return sdk_.Show(inter->Slot());
}

int AdManager::getSuggestBannerAdHeight() const {
    return sdk_.Settings().bannerHeight;
}

void AdManager::onOritationChange(int orientation) {
    sdk_.Locked([&] { orientation_ = orientation; });
}

std::string AdManager::LifecycleState() const {
    return sdk_.Locked([&] { return lifecycle_; });
}
bool AdManager::MediationReady() const {
    return sdk_.Locked([&] { return mediationReady_; });
}
std::vector<std::string> AdManager::TestDevices() const {
    return sdk_.Locked([&] { return testDevices_; });
}
bool AdManager::AttributionEnabled() const {
    return sdk_.Locked([&] { return attribution_; });
}
bool AdManager::HasCrashReporter() const {
    return sdk_.Locked([&] { return crashReporter_ != nullptr; });
}
int AdManager::PreferedBannerSize() const {
    return sdk_.Locked([&] { return bannerSize_; });
}
int AdManager::Orientation() const {
    return sdk_.Locked([&] { return orientation_; });
}

}  // namespace Platform::Ads
