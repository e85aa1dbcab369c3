/*
 * Converts a day's three flags to and from a JSON object; a missing flag keeps its value, and one
 * of the wrong kind throws.
 */
#include "data/records/DcDayData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const DcDayData& data) {
    out = {{"passed", data.passed}, {"unlocked", data.unlocked}, {"crown", data.crown}};
}

void from_json(const nlohmann::json& in, DcDayData& data) {
    RecordJson::RequireObject(in, "DcDayData");
    RecordJson::Read(in, "passed", data.passed);
    RecordJson::Read(in, "unlocked", data.unlocked);
    RecordJson::Read(in, "crown", data.crown);
    // A stored 7 becomes 1, so the tests for 0 and for 1 in DailyChallengeData cover every loaded
    // value.
    RecordJson::Clamp(data.passed, 0, 1, "DcDayData", "passed");
    RecordJson::Clamp(data.unlocked, 0, 1, "DcDayData", "unlocked");
    RecordJson::Clamp(data.crown, 0, 1, "DcDayData", "crown");
}

}  // namespace Tarnwick::Data
