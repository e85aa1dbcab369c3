#pragma once
// RemoteConfig: the SDK's advert configuration: for each placement kind ("banner", "inter",
// "_rewarded") a mediation type and its priority list of sources (type, unit id, validity, bid).
// Starts from the local configuration text the game passes at start, and is replaced by updates.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Ads {

struct AdSource {
    std::string type;  // "max", "google", ...
    std::string id;
    int valid = 0;  // seconds a loaded advert of this source stays valid, 0 = unlimited
    double bid = 0;
};

struct PlacementConfig {
    std::string type;  // "priority"
    std::vector<AdSource> sources;
};

class RemoteConfig {
  public:
    // Parses the configuration text; nothing on bad JSON or a wrong shape (error says why).
    static std::optional<RemoteConfig> Parse(const std::string& text, std::string* error = nullptr);

    const PlacementConfig* Find(const std::string& kind) const;
    // The unit id of the first source for a kind, empty when absent.
    std::string FirstUnitId(const std::string& kind) const;
    const std::map<std::string, PlacementConfig>& Placements() const { return placements_; }

  private:
    std::map<std::string, PlacementConfig> placements_;
};

}  // namespace Platform::Ads
