/*
 * Builds the list of house adverts and hands them out in turn. The list comes from the asset
 * package's JSON or from the built-in set; FromAssets passes its list to FromJson, which drops
 * unusable entries and falls back to BuiltIn when none are left. Next keeps the position in the
 * rotation, so each catalogue object rotates on its own.
 */
#include "platform/ads/HouseAdCatalog.h"

#include "engine/assets/AssetUtils.h"
#include "engine/assets/JsonAsset.h"
#include "platform/device/Log.h"

namespace Platform::Ads {

HouseAdCatalog HouseAdCatalog::BuiltIn() {
    return HouseAdCatalog(std::vector<HouseCreative>{
        {"house_daily", "Drovak", "A new puzzle every day", "Keep your streak and win this month's trophies.",
         "Play today's", "Ads_house_daily", 0x2F6FD0FF},
        {"house_skins", "Drovak", "Fresh bottle skins", "Collect every bottle and background in the shop.",
         "Open the shop", "Ads_house_skins", 0xC2407AFF},
        {"house_ladder", "Drovak", "Climb the weekly ladder",
         "Every win is a point. Finish on top for coins.", "See the ranks", "Ads_house_ladder", 0x2E9E6AFF},
        {"house_hint", "Drovak", "Stuck? Ask for a hint", "A hint finds a good pour when you need one.",
         "Got it", "Ads_house_hint", 0xE08A1EFF},
    });
}

HouseAdCatalog::HouseAdCatalog() : HouseAdCatalog(BuiltIn()) {}

HouseAdCatalog::HouseAdCatalog(std::vector<HouseCreative> creatives) : creatives_(std::move(creatives)) {}

HouseAdCatalog HouseAdCatalog::FromJson(const nlohmann::json& list) {
    std::vector<HouseCreative> out;
    if (list.is_array()) {
        for (const auto& e : list) {
            // Only id and title are mandatory. The lookup falls back to a null value, so a missing
            // key and a key of the wrong type fail the same string test.
            if (!e.is_object() || !e.value("id", nlohmann::json()).is_string() ||
                !e.value("title", nlohmann::json()).is_string()) {
                Log::Warning("house ads: skipping an entry without id or title");
                continue;
            }
            HouseCreative c;
            c.id = e["id"].get<std::string>();
            c.title = e["title"].get<std::string>();
            // Optional texts become empty when absent or not a string, so they never cost the
            // entry its place.
            auto text = [&](const char* key) {
                auto it = e.find(key);
                return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            c.advertiser = text("advertiser");
            c.body = text("body");
            c.callToAction = text("callToAction");
            c.picture = text("picture");
            if (auto colour = e.find("colour"); colour != e.end() && colour->is_string()) {
                // "#RRGGBB" or "#RRGGBBAA"
                std::string hex = colour->get<std::string>();
                if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
                try {
                    // Six digits carry no alpha, so they are shifted up one byte and made opaque:
                    // "#2F6FD0" gives 0x2F6FD000, then 0x2F6FD0FF. Eight digits are taken as they
                    // are. Any other length, or text that does not start as a number, leaves the
                    // default colour.
                    if (hex.size() == 6)
                        c.colour = (std::stoul(hex, nullptr, 16) << 8) | 0xFF;
                    else if (hex.size() == 8)
                        c.colour = std::stoul(hex, nullptr, 16);
                } catch (const std::exception&) {
                    Log::Warning("house ads: bad colour for " + c.id);
                }
            }
            out.push_back(std::move(c));
        }
    }
    if (out.empty()) {
        Log::Warning("house ads: no usable creatives, using the built-in set");
        return BuiltIn();
    }
    return HouseAdCatalog(std::move(out));
}

std::optional<HouseAdCatalog> HouseAdCatalog::FromAssets() {
    // Nothing is returned only when the package or the asset is missing. An asset that is there
    // but holds no usable entry gives the built-in set instead.
    if (!Engine::AssetUtils::DefaultPackage() || !Engine::AssetUtils::Exists("Ads_HouseAds"))
        return std::nullopt;
    auto asset = Engine::AssetUtils::LoadAsset<Engine::JsonAsset>("Ads_HouseAds");
    if (!asset) return std::nullopt;
    return FromJson(nlohmann::json::parse(asset->value.dump()));
}

const HouseCreative& HouseAdCatalog::Next() {
    // A catalogue can be constructed from an empty list; refilling it here keeps the modulo below
    // from dividing by zero.
    if (creatives_.empty()) creatives_ = BuiltIn().creatives_;
    const HouseCreative& c = creatives_[next_ % creatives_.size()];
    // With four creatives the index runs 0, 1, 2, 3 and back to 0. The returned reference points
    // into this catalogue, so it must not outlive it.
    next_ = (next_ + 1) % creatives_.size();
    return c;
}

}  // namespace Platform::Ads
