#pragma once
// PlatformSetup: the one call a program makes to set up the phone's and outside services before the
// game starts (data folder, locale, the advertising SDK with its overrides, headless behaviour), and
// the one call that joins them to a scene (advert and toast drawing, tap routing, SDK time).
//
// Ad SDK overrides come from Options::adSdk and from DROVAK_AD_SDK in the environment (comma
// separated, e.g. "always-ready,rewardedLength=3"), so scripts and tests reach them without a flag.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Platform {

class PlatformSetup {
  public:
    struct Options {
        std::filesystem::path dataFolder;  // empty: the default data folder
        std::string language;              // --lang, empty: the process locale
        std::string country;               // --country
        std::vector<std::string> adSdk;    // presets or key=value (see AdSdkSettings)
        // No window: helpers (mail, browser) are recorded instead of started, adverts close themselves.
        bool headless = false;
    };

    static void Apply(const Options& options);
    static void AttachScene(Engine::Scene& scene);
};

}  // namespace Platform
