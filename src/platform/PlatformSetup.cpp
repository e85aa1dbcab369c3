/*
 * Applies the options in order of dependency: the data folder is set before the ad SDK is given a
 * path under it, and the ad settings are complete before the SDK is created from them. AttachScene
 * then ties the advert overlay, the helpers' outcomes and the page hooks to a scene.
 */
#include "platform/PlatformSetup.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Scene.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Locale.h"
#include "platform/device/Log.h"
#include "platform/device/PageHooks.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/device/WebPage.h"

namespace Platform {

void PlatformSetup::Apply(const Options& options) {
    PageHooks::Setup();
    if (!options.dataFolder.empty()) DataFolder::Set(options.dataFolder);
    Locale::SetOverrides(options.language, options.country);
    ProcessLauncher::SetRecordOnly(options.headless);
    WebPage::SetRecordOnly(options.headless);

    Ads::AdSdkSettings settings = Ads::AdSdkSettings::FromBuildConfig();
    // A headless run has nobody to tap the close button.
    if (options.headless) settings.autoClose = true;
    std::vector<std::string> overrides = options.adSdk;
    // Environment entries go after those from the options, so they are applied last. Empty pieces
    // are dropped: "a=1,,b" adds two entries, and an empty variable adds none.
    if (const char* env = std::getenv("DROVAK_AD_SDK"); env && *env) {
        std::stringstream list(env);
        for (std::string item; std::getline(list, item, ',');)
            if (!item.empty()) overrides.push_back(item);
    }
    for (const auto& o : overrides) settings.ApplyOverride(o);
    Ads::AdSdk::SetInstance(std::make_unique<Ads::AdSdk>(settings, std::nullopt, DataFolder::Get() / "ads"));
    Log::TapEngineLog();
}

void PlatformSetup::AttachScene(Engine::Scene& scene) {
    Ads::AdOverlay::Install(scene);
    // Helpers that found no program report back here, on the main thread, before the game's updates.
    scene.AddSystem(
        Engine::FramePhase::Update, "outside apps", [] { ProcessLauncher::DeliverOutcomes(); }, -900);
    PageHooks::AttachScene(scene);
}

}  // namespace Platform
