/*
 * Converts one month's record to and from JSON under four fixed keys, limiting three of the counts
 * after reading.
 */
#include "data/records/DCMonthData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

void to_json(nlohmann::json& out, const DCMonthData& data) {
    out = {{"Crowns", data.Crowns},
           {"Trophies", data.Trophies},
           {"Wins", data.Wins},
           {"TotalDays", data.TotalDays}};
}

void from_json(const nlohmann::json& in, DCMonthData& data) {
    RecordJson::RequireObject(in, "DCMonthData");
    RecordJson::Read(in, "Crowns", data.Crowns);
    RecordJson::Read(in, "Trophies", data.Trophies);
    RecordJson::Read(in, "Wins", data.Wins);
    RecordJson::Read(in, "TotalDays", data.TotalDays);
    // TotalDays is not limited here; Percent answers 0 when it is zero or negative. Wins is held
    // to 31, not to TotalDays.
    RecordJson::Clamp(data.Crowns, 0, 31, "DCMonthData", "Crowns");
    RecordJson::Clamp(data.Trophies, 0, 3, "DCMonthData", "Trophies");
    RecordJson::Clamp(data.Wins, 0, 31, "DCMonthData", "Wins");
}

}  // namespace Tarnwick::Data
