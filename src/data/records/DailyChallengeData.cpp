#include "data/records/DailyChallengeData.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Data {
namespace {

// The entry of `to` under the key that `pointer` has in `from`; null when it points at none.
template <class V>
V* SameEntry(const std::map<std::string, V>& from, std::map<std::string, V>& to, const V* pointer) {
    if (pointer == nullptr) return nullptr;
    for (const auto& [key, value] : from)
        if (&value == pointer) return &to.at(key);
    return nullptr;
}

}  // namespace

DailyChallengeData::DailyChallengeData(const DailyChallengeData& other)
    : bronze(other.bronze),
      silver(other.silver),
      golden(other.golden),
      daysData(other.daysData),
      monthsData(other.monthsData),
      lastEnterTime(other.lastEnterTime),
      DayOfYear(other.DayOfYear),
      Month(other.Month),
      Day(other.Day),
      SelectedDayData(SameEntry(other.daysData, daysData, other.SelectedDayData)),
      ThisMonth(SameEntry(other.monthsData, monthsData, other.ThisMonth)),
      TodayData(SameEntry(other.daysData, daysData, other.TodayData)) {}

DailyChallengeData& DailyChallengeData::operator=(const DailyChallengeData& other) {
    if (this != &other) *this = DailyChallengeData(other);
    return *this;
}

void to_json(nlohmann::json& out, const DailyChallengeData& data) {
    out = {{"bronze", data.bronze},         {"silver", data.silver},
           {"golden", data.golden},         {"daysData", data.daysData},
           {"monthsData", data.monthsData}, {"lastEnterTime", data.lastEnterTime}};
}

void from_json(const nlohmann::json& in, DailyChallengeData& data) {
    RecordJson::RequireObject(in, DailyChallengeData::kRecordName);
    RecordJson::Read(in, "bronze", data.bronze);
    RecordJson::Read(in, "silver", data.silver);
    RecordJson::Read(in, "golden", data.golden);
    RecordJson::Read(in, "daysData", data.daysData);
    RecordJson::Read(in, "monthsData", data.monthsData);
    RecordJson::Read(in, "lastEnterTime", data.lastEnterTime);
    // Anything that pointed into the replaced maps would dangle.
    data.SelectedDayData = nullptr;
    data.ThisMonth = nullptr;
    data.TodayData = nullptr;
}

}  // namespace Tarnwick::Data
