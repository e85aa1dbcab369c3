#pragma once
// DCMonthData: one calendar month of the daily challenge: crowns, the highest trophy (0 none, 1 bronze,
// 2 silver, 3 gold), days won and the month's length.
#include <nlohmann/json.hpp>

namespace Tarnwick::Data {

struct DCMonthData {
    int Crowns = 0;
    int Trophies = 0;
    int Wins = 0;
    int TotalDays = 0;

    // Share of the month's days won; 0 for a month whose length is not known yet.
    float Percent() const {
        return TotalDays > 0 ? static_cast<float>(Wins) / static_cast<float>(TotalDays) : 0.0f;
    }

    bool operator==(const DCMonthData&) const = default;
};

void to_json(nlohmann::json& out, const DCMonthData& data);
void from_json(const nlohmann::json& in, DCMonthData& data);

}  // namespace Tarnwick::Data
