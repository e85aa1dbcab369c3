#pragma once
// ShopData: what the shop has sold the player: the skin and background in use, those unlocked (the
// default id 0 from the start) and the daily counter of the skin guide.
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace Tarnwick::Data {

struct ShopData {
    static constexpr std::string_view kRecordName = "ShopData";

    int currentPipeSkin = 0;
    int currentBackground = 0;
    std::vector<int> unlockedPipeSkins{0};
    std::vector<int> unlockedBackgrounds{0};
    int canShowGuideCount = 0;

    bool operator==(const ShopData&) const = default;
};

void to_json(nlohmann::json& out, const ShopData& data);
void from_json(const nlohmann::json& in, ShopData& data);

}  // namespace Tarnwick::Data
