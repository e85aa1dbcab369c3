/*
 * Turns JSON into the SDK's settings and back, and applies textual overrides on top. Reading is
 * lenient: each value starts from its in-class default and is replaced only when the JSON holds a
 * usable type. A key=value override makes a round trip, out through ToJson, one entry swapped,
 * back through FromJson, so a setting must appear in both functions under the same key or any such
 * override resets it to its default.
 */
#include "platform/ads/AdSdkSettings.h"

#include "config/BuildConfig.h"
#include "platform/device/Log.h"

namespace Platform::Ads {
namespace {

// Leaves out untouched when the key is missing or the type does not fit, which is how defaults
// survive. Ranges are not checked here.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Flags also take numbers, zero being false, because a numeric override arrives as a double:
    // autoClose=1 is stored as 1.0 and read as true.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            out = it->get<bool>();
        else if (it->is_number())
            out = it->get<double>() != 0;
    } else {
        // Converts to the field's own type, so a bannerHeight of 150.7 becomes 150.
        if (it->is_number()) out = it->get<T>();
    }
}

}  // namespace

AdSdkSettings AdSdkSettings::FromJson(const nlohmann::json& sdk) {
    AdSdkSettings s;
    // Calling find with a key on a JSON array or scalar would throw or find nothing, so anything
    // but an object yields plain defaults.
    if (!sdk.is_object()) return s;
    Read(sdk, "fillRate", s.fillRate);
    Read(sdk, "failureRate", s.failureRate);
    Read(sdk, "loadLatency", s.loadLatency);
    Read(sdk, "mediationDelay", s.mediationDelay);
    Read(sdk, "configUpdateExpected", s.configUpdateExpected);
    Read(sdk, "configUpdateDelay", s.configUpdateDelay);
    Read(sdk, "interstitialLength", s.interstitialLength);
    Read(sdk, "interstitialCloseAfter", s.interstitialCloseAfter);
    Read(sdk, "rewardedLength", s.rewardedLength);
    Read(sdk, "rewardedSkipAfter", s.rewardedSkipAfter);
    Read(sdk, "rewardAfterDismiss", s.rewardAfterDismiss);
    Read(sdk, "appOpenLength", s.appOpenLength);
    Read(sdk, "appOpenCloseAfter", s.appOpenCloseAfter);
    Read(sdk, "retryDelay", s.retryDelay);
    Read(sdk, "bannerRefresh", s.bannerRefresh);
    Read(sdk, "bannerHeight", s.bannerHeight);
    Read(sdk, "autoClose", s.autoClose);
    Read(sdk, "consentEverywhere", s.consentEverywhere);
    if (auto regions = sdk.find("consentRegions"); regions != sdk.end() && regions->is_array()) {
        // Entries that are not strings are skipped one by one; the rest of the list still counts.
        for (const auto& region : *regions)
            if (region.is_string()) s.consentRegions.push_back(region.get<std::string>());
    }
    Read(sdk, "placementFailure", s.placementFailure);
    Read(sdk, "seed", s.seed);
    return s;
}

AdSdkSettings AdSdkSettings::FromBuildConfig() {
    const auto& config = Drovak::BuildConfig::Get();
    auto ads = config.find("ads");
    if (ads == config.end() || !ads->is_object()) return {};
    auto sdk = ads->find("sdk");
    return sdk == ads->end() ? AdSdkSettings{} : FromJson(*sdk);
}

nlohmann::json AdSdkSettings::ToJson() const {
    return {{"fillRate", fillRate},
            {"failureRate", failureRate},
            {"loadLatency", loadLatency},
            {"mediationDelay", mediationDelay},
            {"configUpdateExpected", configUpdateExpected},
            {"configUpdateDelay", configUpdateDelay},
            {"interstitialLength", interstitialLength},
            {"interstitialCloseAfter", interstitialCloseAfter},
            {"rewardedLength", rewardedLength},
            {"rewardedSkipAfter", rewardedSkipAfter},
            {"rewardAfterDismiss", rewardAfterDismiss},
            {"appOpenLength", appOpenLength},
            {"appOpenCloseAfter", appOpenCloseAfter},
            {"retryDelay", retryDelay},
            {"bannerRefresh", bannerRefresh},
            {"bannerHeight", bannerHeight},
            {"autoClose", autoClose},
            {"consentRegions", consentRegions},
            {"consentEverywhere", consentEverywhere},
            {"placementFailure", placementFailure},
            {"seed", seed}};
}

// Presets change only the fields they name, so several can be applied in turn and a later one wins
// where they overlap.
bool AdSdkSettings::ApplyOverride(const std::string& text) {
    if (text == "always-ready") {
        fillRate = 1;
        failureRate = 0;
        loadLatency = 0;
        mediationDelay = 0;
        configUpdateDelay = 0;
        return true;
    }
    if (text == "never-ready") {
        fillRate = 0;
        return true;
    }
    if (text == "slow") {
        loadLatency = 8;
        mediationDelay = 10;
        // A negative delay means the update never arrives; zero would mean at once.
        configUpdateDelay = -1;
        return true;
    }
    if (text == "no-config-update") {
        configUpdateDelay = -1;
        return true;
    }
    if (text == "no-consent") {
        consentRegions.clear();
        consentEverywhere = false;
        return true;
    }
    const auto eq = text.find('=');
    // Position 0 is an empty key, as in "=5".
    if (eq == std::string::npos || eq == 0) {
        Log::Warning("ad sdk: unknown override \"" + text + "\"");
        return false;
    }
    const std::string key = text.substr(0, eq);
    const std::string value = text.substr(eq + 1);
    nlohmann::json j = nlohmann::json::object();
    if (value == "true" || value == "false") {
        j[key] = value == "true";
    } else {
        try {
            size_t used = 0;
            const double number = std::stod(value, &used);
            // stod stops at the first character it cannot use: "5s" parses as 5 with used at 1 of
            // 2, and is refused here through the catch below.
            if (used != value.size()) throw std::invalid_argument(value);
            j[key] = number;
        } catch (const std::exception&) {
            Log::Warning("ad sdk: override \"" + text + "\" needs a number or true/false");
            return false;
        }
    }
    nlohmann::json all = ToJson();
    // FromJson ignores unknown keys, so a misspelt name has to be caught here.
    if (!all.contains(key)) {
        Log::Warning("ad sdk: unknown setting \"" + key + "\"");
        return false;
    }
    all[key] = j[key];
    *this = FromJson(all);
    return true;
}

}  // namespace Platform::Ads
