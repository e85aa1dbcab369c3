#pragma once
// BuildConfig: the build's configuration values (cipher key, ad unit ids, addresses, tokens), read once
// from drovak.json. Every program looks in the same places, so the game and the level producer always
// agree: an explicit path (SetPath / --config), DROVAK_CONFIG in the environment, drovak.json beside the
// running program, then the source tree's config/drovak.json.
#include <nlohmann/json.hpp>
#include <string>

namespace Drovak {

class BuildConfig {
  public:
    // Use this file instead of the search; call before the first Get.
    static void SetPath(const std::string& path);
    // The whole configuration; an empty object when no file is found or it does not parse (logged once).
    static const nlohmann::json& Get();
    // A text value, or fallback when absent or not a string.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    // The file the values came from, empty when none was found.
    static std::string LoadedPath();
    // Drop the cached values so the next Get reads again (tests).
    static void Reset();
};

}  // namespace Drovak
