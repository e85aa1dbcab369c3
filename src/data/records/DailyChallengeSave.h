#pragma once
// DailyChallengeSave: an unfinished daily challenge: everything a NormalSave keeps (with level holding
// the challenge's day of the year) plus the move limit, the seconds left, and whether the challenge
// was revived and its solution replay unlocked.
#include <nlohmann/json.hpp>
#include <string_view>

#include "data/records/NormalSave.h"

namespace Tarnwick::Data {

struct DailyChallengeSave : NormalSave {
    static constexpr std::string_view kRecordName = "DailyChallengeSave";

    int maxMove = 0;
    bool revived = false;
    int timeLeft = 0;
    bool unlockedHint = false;

    bool operator==(const DailyChallengeSave&) const = default;
};

void to_json(nlohmann::json& out, const DailyChallengeSave& data);
void from_json(const nlohmann::json& in, DailyChallengeSave& data);

}  // namespace Tarnwick::Data
