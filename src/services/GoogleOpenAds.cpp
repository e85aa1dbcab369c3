/*
 * Posts every advert operation to the SDK's UI thread and brings the answers back through a small
 * shared record. The asking routine waits on a flag in that record, so the game is not blocked
 * meanwhile.
 */
#include "services/GoogleOpenAds.h"

#include <atomic>

#include "engine/core/Waits.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/AppOpenAd.h"
#include "services/InterstitialAdListener.h"

namespace Nimbrel {
namespace {
struct Answer {
    std::atomic<bool> done{false};
    // Written before done is set and read only after done is seen, which keeps this plain bool
    // free of a race.
    bool value = false;
};
}  // namespace

GoogleOpenAds::GoogleOpenAds(const std::string& unitId) {
    listener = std::make_shared<InterstitialAdListener>();
    googleOpenAds =
        std::make_shared<Platform::Ads::AppOpenAd>(Platform::Ads::AdSdk::getInstance(), unitId, listener);
}

GoogleOpenAds::~GoogleOpenAds() {
    Platform::Ads::AdSdk::getInstance().Settle();
}

void GoogleOpenAds::fetchAd() {
    // The posted task holds its own share of the advert, so it does not need this object.
    auto ad = googleOpenAds;
    Platform::Ads::AdSdk::getInstance().runOnUiThread([ad] { ad->fetchAd(); });
}

Engine::Routine GoogleOpenAds::isAdAvailable(std::function<void(bool)> callback) {
    // Owned by both the task and the routine, so whichever ends last releases it.
    auto answer = std::make_shared<Answer>();
    auto ad = googleOpenAds;
    Platform::Ads::AdSdk::getInstance().runOnUiThread([ad, answer] {
        answer->value = ad->isAdAvailable();
        answer->done = true;
    });
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = answer.get()] { return p->done.load(); });
    co_await answered;
    if (callback) callback(answer->value);
}

Engine::Routine GoogleOpenAds::showAdIfAvailable(std::function<void(bool)> callback) {
    auto answer = std::make_shared<Answer>();
    auto ad = googleOpenAds;
    Platform::Ads::AdSdk::getInstance().runOnUiThread([ad, answer] {
        answer->value = ad->showAdIfAvailable();
        answer->done = true;
    });
    // The show is already posted and still runs; only the wait for its answer is skipped.
    if (!callback) co_return;
    // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
    Engine::WaitUntil answered([p = answer.get()] { return p->done.load(); });
    co_await answered;
    callback(answer->value);
}

}  // namespace Nimbrel
