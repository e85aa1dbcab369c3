/*
 * Supplies the start-up and the routine forms of the client that works without an SDK. Start-up
 * fills the four listeners and reports completion in the same call, and all routine forms share
 * one helper.
 */
#include "services/DummyNimbrelClient.h"

#include "engine/core/Waits.h"
#include "services/DummyUniNativeAdListener.h"

namespace Nimbrel {

const std::vector<std::string> DummyNimbrelClient::BannerADID{"dummyid"};
const std::vector<std::string> DummyNimbrelClient::InterADID{"dummyid"};

void DummyNimbrelClient::initialize(Engine::Component* hostComponent,
                                    std::function<void()> initializeCallback) {
    // Stored first because the inherited delayed calls start their routines on it.
    host = hostComponent;
    // Listeners nobody will ever raise, so subscribers need no special case.
    bannerListener = std::make_shared<IBannerAdListener>();
    interadListener = std::make_shared<IInterstitialAdListener>();
    rewardListener = std::make_shared<IRewardVideoAdListener>();
    nativeListener = std::make_shared<DummyUniNativeAdListener>();
    // Runs last, so the callback can already subscribe to any listener.
    if (initializeCallback) initializeCallback();
}

// The callback is taken by value, so it lives in the routine's own frame across the wait.
Engine::Routine DummyNimbrelClient::FalseAfterAFrame(ResultCallback callback) {
    co_await Engine::NextFrame();
    if (callback) callback(false);
}

Engine::Routine DummyNimbrelClient::IsBannerLoadedCo(ResultCallback callback) {
    return FalseAfterAFrame(std::move(callback));
}
Engine::Routine DummyNimbrelClient::IsInterstitialLoadedCo(int, ResultCallback callback) {
    return FalseAfterAFrame(std::move(callback));
}
Engine::Routine DummyNimbrelClient::ShowInterstitialCo(int, ResultCallback callback) {
    return FalseAfterAFrame(std::move(callback));
}
Engine::Routine DummyNimbrelClient::IsRewardLoadedCo(ResultCallback callback) {
    return FalseAfterAFrame(std::move(callback));
}
Engine::Routine DummyNimbrelClient::ShowRewardAdCo(ResultCallback callback) {
    return FalseAfterAFrame(std::move(callback));
}

}  // namespace Nimbrel
