#pragma once
// DateData: the midnight (in ticks) of the day the app was last started; 0 before the first start, so
// the first start is always a new day.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Tarnwick::Data {

struct DateData {
    static constexpr std::string_view kRecordName = "DateData";

    std::int64_t lastTimeLogin = 0;

    // The start of the app on the day of todayTicks (a midnight): true when that is a later day than
    // the last start, so the caller runs its once-a-day work; the day is then remembered either way.
    bool MarkLogin(std::int64_t todayTicks);

    bool operator==(const DateData&) const = default;
};

void to_json(nlohmann::json& out, const DateData& data);
void from_json(const nlohmann::json& in, DateData& data);

}  // namespace Tarnwick::Data
