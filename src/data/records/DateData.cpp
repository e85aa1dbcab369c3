/*
 * Stores and restores the day of the last start as JSON and moves that day forward at a new start.
 */
#include "data/records/DateData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {

bool DateData::MarkLogin(std::int64_t todayTicks) {
    // Compared before the overwrite below. The same day again gives false; so does a clock set
    // back, though that earlier day is still stored.
    const bool newDay = lastTimeLogin < todayTicks;
    lastTimeLogin = todayTicks;
    return newDay;
}

void to_json(nlohmann::json& out, const DateData& data) {
    out = {{"lastTimeLogin", data.lastTimeLogin}};
}

void from_json(const nlohmann::json& in, DateData& data) {
    RecordJson::RequireObject(in, DateData::kRecordName);
    RecordJson::Read(in, "lastTimeLogin", data.lastTimeLogin);
}

}  // namespace Tarnwick::Data
