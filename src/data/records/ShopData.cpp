/*
 * Converts the shop record to JSON and back, without checking that the skin and background in use
 * are among the unlocked ones.
 */
#include "data/records/ShopData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const ShopData& data) {
    out = {{"currentPipeSkin", data.currentPipeSkin},
           {"currentBackground", data.currentBackground},
           {"unlockedPipeSkins", data.unlockedPipeSkins},
           {"unlockedBackgrounds", data.unlockedBackgrounds},
           {"canShowGuideCount", data.canShowGuideCount}};
}

void from_json(const nlohmann::json& in, ShopData& data) {
    RecordJson::RequireObject(in, ShopData::kRecordName);
    RecordJson::Read(in, "currentPipeSkin", data.currentPipeSkin);
    RecordJson::Read(in, "currentBackground", data.currentBackground);
    // A stored list replaces the default {0} instead of adding to it: [0, 3] gives exactly those
    // two ids, so the default id must be in the saved list.
    RecordJson::Read(in, "unlockedPipeSkins", data.unlockedPipeSkins);
    RecordJson::Read(in, "unlockedBackgrounds", data.unlockedBackgrounds);
    RecordJson::Read(in, "canShowGuideCount", data.canShowGuideCount);
}

}  // namespace Tarnwick::Data
