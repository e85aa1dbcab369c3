// Round trips to the advertising SDK's user-interface thread: the blocking form the ad bridge uses
// (post a runnable, wait on a manual-reset event for its answer) with the SDK idle.
#include <benchmark/benchmark.h>

#include "platform/ads/AdManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/ManualResetEvent.h"
#include "platform/device/Log.h"

using namespace Platform::Ads;

namespace {

AdSdk& Sdk() {
    static AdSdk* sdk = [] {
        Platform::Log::SetConsoleEnabled(false);
        AdSdkSettings s;
        s.loadLatency = 0;
        return new AdSdk(s);
    }();
    return *sdk;
}

void BM_BlockingIsRewardLoaded(benchmark::State& state) {
    AdSdk& sdk = Sdk();
    ManualResetEvent mre(true);
    bool answer = false;
    for (auto _ : state) {
        mre.Reset();
        sdk.runOnUiThread([&] {
            answer = sdk.GetAdManager().isRewardAdLoaded();
            mre.Set();
        });
        mre.WaitOne();
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_BlockingIsRewardLoaded)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DirectIsRewardLoaded(benchmark::State& state) {
    AdSdk& sdk = Sdk();
    for (auto _ : state) benchmark::DoNotOptimize(sdk.GetAdManager().isRewardAdLoaded());
}
BENCHMARK(BM_DirectIsRewardLoaded)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state) {
    AdSdk& sdk = Sdk();
    for (auto _ : state) benchmark::DoNotOptimize(sdk.Snapshot());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
