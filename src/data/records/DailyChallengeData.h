#pragma once
// DailyChallengeData: the daily challenge's saved progress (trophy totals, a record per date and per
// month, when the calendar was last opened) plus the working state of the current run: the selected
// day, the month shown and today's record. The working state is never stored; SelectedDayData,
// ThisMonth and TodayData point at entries of the maps (the same objects), and a copy points into its
// own maps.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/records/DCMonthData.h"
#include "data/records/DcDayData.h"

namespace Tarnwick::Data {

struct DailyChallengeData {
    static constexpr std::string_view kRecordName = "DailyChallengeData";

    int bronze = 0;
    int silver = 0;
    int golden = 0;
    // Day records by day key, month records by month key ("20245").
    std::map<std::string, DcDayData> daysData;
    std::map<std::string, DCMonthData> monthsData;
    // Ticks of the moment the calendar was last opened.
    std::int64_t lastEnterTime = 0;

    // Working state, set by the calendar and the game screen.
    int DayOfYear = 0;
    int Month = 0;
    int Day = 0;
    DcDayData* SelectedDayData = nullptr;
    DCMonthData* ThisMonth = nullptr;
    DcDayData* TodayData = nullptr;

    DailyChallengeData() = default;
    DailyChallengeData(const DailyChallengeData& other);
    DailyChallengeData& operator=(const DailyChallengeData& other);
    DailyChallengeData(DailyChallengeData&&) = default;
    DailyChallengeData& operator=(DailyChallengeData&&) = default;
};

void to_json(nlohmann::json& out, const DailyChallengeData& data);
void from_json(const nlohmann::json& in, DailyChallengeData& data);

}  // namespace Tarnwick::Data
