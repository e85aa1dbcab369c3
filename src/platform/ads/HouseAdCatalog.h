#pragma once
// HouseAdCatalog: the creatives the SDK rotates through. Read from the asset package's "Ads_HouseAds"
// (a JSON list) when present; otherwise a built-in set, so the SDK always has something to show.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/HouseCreative.h"

namespace Platform::Ads {

class HouseAdCatalog {
  public:
    HouseAdCatalog();  // the built-in set
    explicit HouseAdCatalog(std::vector<HouseCreative> creatives);

    // Parses a JSON list of creatives; entries without an id or title are skipped (logged). An empty
    // result keeps the built-in set.
    static HouseAdCatalog FromJson(const nlohmann::json& list);
    static HouseAdCatalog BuiltIn();
    // The package's "Ads_HouseAds", nothing when the package has none.
    static std::optional<HouseAdCatalog> FromAssets();

    // Round robin, so consecutive adverts differ.
    const HouseCreative& Next();
    const std::vector<HouseCreative>& All() const { return creatives_; }

  private:
    std::vector<HouseCreative> creatives_;
    size_t next_ = 0;
};

}  // namespace Platform::Ads
