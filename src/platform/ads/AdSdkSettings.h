#pragma once
// AdSdkSettings: how the in-process advertising SDK behaves: fill and failure rates, load latency,
// advert lengths, when its remote configuration update arrives. Read from the "ads"/"sdk" section of
// drovak.json; tests and scripts override single values or presets from the command line
// ("always-ready", "never-ready", "slow", "no-config-update", "no-consent", or key=value).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Platform::Ads {

struct AdSdkSettings {
    double fillRate = 1.0;             // chance that a load finds an advert
    double failureRate = 0.0;          // chance that a load fails with an error
    double loadLatency = 0.6;          // seconds from load request to the answer
    double mediationDelay = 0.4;       // seconds from onCreate to "mediation initialised"; < 0: never
    bool configUpdateExpected = true;  // what checkConfigUD answers
    double configUpdateDelay = 1.2;    // seconds from initialize to the update; < 0: never arrives
    double interstitialLength = 5.0;
    double interstitialCloseAfter = 3.0;
    double rewardedLength = 12.0;
    double rewardedSkipAfter = 3.0;  // a skip button before the reward; skipping earns nothing
    // Seconds after the dismissal at which an earned reward is reported; < 0: when it is earned, before
    // the close. Real SDKs send the two in either order.
    double rewardAfterDismiss = -1.0;
    double appOpenLength = 4.0;
    double appOpenCloseAfter = 2.0;
    double retryDelay = 5.0;      // after a failed or empty load the SDK tries again
    double bannerRefresh = 30.0;  // a shown banner changes creative after this long
    int bannerHeight = 150;       // reference pixels
    bool autoClose = false;       // full-screen adverts close themselves at their end (autoplay)
    // Where the consent notice is required: the countries (upper-case codes, as the phone reports its
    // country) and whether everywhere; elsewhere adverts go out non-personalised without asking.
    std::vector<std::string> consentRegions;
    bool consentEverywhere = false;
    bool placementFailure = false;  // creating a placement throws (the SDK's own fault path)
    unsigned seed = 1;

    // Values from a JSON object with the keys above; unknown keys are ignored, wrong types keep defaults.
    static AdSdkSettings FromJson(const nlohmann::json& sdk);
    // The "ads"/"sdk" section of the build configuration.
    static AdSdkSettings FromBuildConfig();
    nlohmann::json ToJson() const;
    // A preset name or key=value; false (and nothing changed) when it is not understood.
    bool ApplyOverride(const std::string& text);
};

}  // namespace Platform::Ads
