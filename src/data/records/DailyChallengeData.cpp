/*
 * Finds or creates the daily challenge's day and month records by text key, tracks the selected
 * day, and turns a win into counters, a crown and a trophy. SelectDate aims SelectedDayData at a
 * map entry; unlocking, the offered action and the win all work through that pointer, so it has to
 * run first. Loading replaces the maps and clears the pointers, so InitTodayData and SelectDate
 * are needed again afterwards.
 */
#include "data/records/DailyChallengeData.h"

#include <fmt/format.h>

#include <utility>

#include "data/records/RecordJson.h"
#include "engine/core/Log.h"
#include "puzzle/level/LevelFile.h"

namespace Tarnwick::Data {
namespace {

// The entry of `to` under the key that `pointer` has in `from`; null when it points at none.
template <class V>
V* SameEntry(const std::map<std::string, V>& from, std::map<std::string, V>& to, const V* pointer) {
    if (pointer == nullptr) return nullptr;
    // Matches by address, not by value: two days can hold equal flags, so only the address tells
    // which key the pointer stands for.
    for (const auto& [key, value] : from)
        if (&value == pointer) return &to.at(key);
    return nullptr;
}

}  // namespace

// Members are built in declaration order, and the header declares both maps before the three
// pointers, so SameEntry works on maps that are already filled. Declaring a pointer above its map
// would break this.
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
    // The temporary is an rvalue, so this picks the defaulted move assignment instead of calling
    // itself. Moved map entries keep their addresses, so the temporary's pointers stay right for
    // this object.
    if (this != &other) *this = DailyChallengeData(other);
    return *this;
}

std::string DailyChallengeData::DayKey(Engine::DateTime date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

std::string DailyChallengeData::MonthKey(Engine::DateTime date) {
    // The month is not padded: May 2024 gives "20245", December "202412". Saved records are found
    // by this text, so padding it would lose those of January to September.
    return fmt::format("{}{}", date.Year(), date.Month());
}

std::string DailyChallengeData::LevelLocation(Engine::DateTime date) {
    return Utility::LevelFile::DailyLocation(date.DayOfYear());
}

std::string DailyChallengeData::TrophyName(int trophy) {
    switch (trophy) {
        case Bronze:
            return "bronze";
        case Silver:
            return "silver";
        case Gold:
            return "gold";
        default:
            return {};
    }
}

DcDayData& DailyChallengeData::GetDcDayData(Engine::DateTime date) {
    return daysData[DayKey(date)];
}

DCMonthData& DailyChallengeData::GetMonthData(Engine::DateTime date) {
    DCMonthData& month = monthsData[MonthKey(date)];
    // The gold trophy compares Wins with TotalDays, so a newly created month needs this before a
    // win is counted in it.
    month.TotalDays = Engine::DateTime::DaysInMonth(date.Year(), date.Month());
    return month;
}

void DailyChallengeData::InitTodayData() {
    TodayData = &GetDcDayData(Engine::DateTime::Now());
}

void DailyChallengeData::SelectDate(Engine::DateTime date) {
    DayOfYear = date.DayOfYear();
    Month = date.Month();
    Day = date.Day();
    SelectedDayData = &GetDcDayData(date);
}

void DailyChallengeData::UnlockTheDate() {
    if (SelectedDayData == nullptr) {
        Engine::Log::Warning("[daily] unlock without a selected day");
        return;
    }
    SelectedDayData->unlocked = 1;
}

std::string DailyChallengeData::SelectDateString() const {
    return fmt::format("{}/{}", Month, Day);
}

// Reads the stored flag and does not look at the clock: today offers Start only once GetDayState
// has marked its record unlocked, otherwise UnlockByAd.
DailyChallengeData::DayAction DailyChallengeData::SelectedAction() const {
    if (SelectedDayData == nullptr || SelectedDayData->passed == 1) return DayAction::None;
    return SelectedDayData->unlocked == 1 ? DayAction::Start : DayAction::UnlockByAd;
}

DailyChallengeData::DayState DailyChallengeData::GetDayState(Engine::DateTime date, Engine::DateTime today) {
    // Fetched before the Closed test, so asking about a future date also stores an all-zero record
    // for it.
    DcDayData& day = GetDcDayData(date);
    const Engine::DateTime d = date.Date();
    const Engine::DateTime t = today.Date();
    if (d > t) return DayState::Closed;
    // The mark stays in the record: a day seen as today but not won is still Open tomorrow, while
    // a past day never marked is Locked.
    if (d == t) day.unlocked = 1;
    if (day.passed == 1) return DayState::Passed;
    return day.unlocked == 1 ? DayState::Open : DayState::Locked;
}

DailyChallengeData::WinResult DailyChallengeData::PassSelectedDay(bool canCrown) {
    WinResult result;
    if (SelectedDayData == nullptr) {
        Engine::Log::Warning("[daily] a win without a selected day is not counted");
        return result;
    }
    if (SelectedDayData->passed == 1) return result;
    // The calendar shows the clock's month; a win before it was built still lands in a month record.
    if (ThisMonth == nullptr) ThisMonth = &GetMonthData(Engine::DateTime::Now());

    result.counted = true;
    const int wins = ++ThisMonth->Wins;
    // Testing for equality grants each step once as Wins climbs: the 5th win gives bronze, the 6th
    // nothing, the 15th silver, and the 30th gold in a 30-day month. No month is as short as 15
    // days, so the steps never meet.
    if (wins == kSilverWins) {
        result.trophy = Silver;
        ++silver;
    } else if (wins == kBronzeWins) {
        result.trophy = Bronze;
        ++bronze;
    } else if (wins == ThisMonth->TotalDays) {
        result.trophy = Gold;
        ++golden;
    }
    if (result.trophy != NoTrophy) ThisMonth->Trophies = result.trophy;
    if (canCrown) {
        ++ThisMonth->Crowns;
        SelectedDayData->crown = 1;
    }
    SelectedDayData->passed = 1;
    return result;
}

bool DailyChallengeData::DotCanShow(int userLevel, std::int64_t todayTicks) const {
    // With todayTicks at midnight, a calendar opened at 09:00 leaves lastEnterTime above it and
    // the dot off until the next midnight. Without InitTodayData the dot never shows.
    return TodayData != nullptr && TodayData->passed == 0 && IsDailyOpen(userLevel) &&
           lastEnterTime < todayTicks;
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
    const std::string_view name = DailyChallengeData::kRecordName;
    for (auto [field, key] : {std::pair{&data.bronze, "bronze"}, std::pair{&data.silver, "silver"},
                              std::pair{&data.golden, "golden"}})
        RecordJson::Clamp(*field, 0, 1'000'000, name, key);
    // Anything that pointed into the replaced maps would dangle.
    data.SelectedDayData = nullptr;
    data.ThisMonth = nullptr;
    data.TodayData = nullptr;
}

}  // namespace Tarnwick::Data
