#pragma once
// DcDayData: one calendar date of the daily challenge: won, playable, won without the answer. Each
// field is a 0/1 flag kept as a number, as the stored files have always held it.
#include <nlohmann/json.hpp>

namespace Tarnwick::Data {

struct DcDayData {
    int passed = 0;
    int unlocked = 0;
    int crown = 0;

    bool operator==(const DcDayData&) const = default;
};

void to_json(nlohmann::json& out, const DcDayData& data);
void from_json(const nlohmann::json& in, DcDayData& data);

}  // namespace Tarnwick::Data
