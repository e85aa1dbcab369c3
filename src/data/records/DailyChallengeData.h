#pragma once
// DailyChallengeData: the daily challenge's saved progress (trophy totals, a record per date and per
// month, when the calendar was last opened) plus the working state of the current run: the selected
// day, the month shown and today's record. The working state is never stored; SelectedDayData,
// ThisMonth and TodayData point at entries of the maps (the same objects), and a copy points into its
// own maps.
//
// The rules live here too: the day and month keys, fetching (and so creating) a date's or a month's
// record, selecting a day, the state of a calendar cell, counting a win with its crown and trophy, and
// the daily button's red dot. A day key is "YYYY-MM-DD" whatever the device's language, so a file
// keeps working when the player switches language or culture.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/records/DCMonthData.h"
#include "data/records/DcDayData.h"
#include "engine/core/DateTime.h"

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

    // How a calendar cell of a date shows. A passed day shows passed (with a crown when its record has
    // one); a locked day is a past day that a rewarded advert can open.
    enum class DayState { Closed, Open, Locked, Passed };
    // What the selected day offers.
    enum class DayAction { None, Start, UnlockByAd };
    // Trophy steps as DCMonthData.Trophies keeps them.
    enum Trophy { NoTrophy = 0, Bronze = 1, Silver = 2, Gold = 3 };
    // The outcome of a won day: nothing when the day was already passed (or no day was selected).
    struct WinResult {
        bool counted = false;
        int trophy = NoTrophy;
    };
    // The daily challenge opens after this many numbered levels.
    static constexpr int kUnlockLevel = 10;
    static constexpr int kBronzeWins = 5;
    static constexpr int kSilverWins = 15;

    static std::string DayKey(Engine::DateTime date);
    static std::string MonthKey(Engine::DateTime date);
    // The level file played on a date: the same file on that day of the year, every year.
    static std::string LevelLocation(Engine::DateTime date);
    // The analytics name of a trophy: "bronze", "silver", "gold"; empty for none.
    static std::string TrophyName(int trophy);
    static bool IsDailyOpen(int userLevel) { return userLevel > kUnlockLevel; }

    // The record of a date, stored all-zero when the date has none. The reference stays valid while
    // this record lives (map entries do not move).
    DcDayData& GetDcDayData(Engine::DateTime date);
    // The record of a date's month with TotalDays refreshed, stored with zero counters when missing.
    DCMonthData& GetMonthData(Engine::DateTime date);
    void InitTodayData();
    // The selection fields := those of date, and SelectedDayData its record.
    void SelectDate(Engine::DateTime date);
    void UnlockTheDate();
    std::string SelectDateString() const;
    DayAction SelectedAction() const;
    // The state of a calendar cell; today's record is marked unlocked, as today is always playable.
    DayState GetDayState(Engine::DateTime date, Engine::DateTime today);
    // Counts a win for the selected day in ThisMonth: a trophy at 5, 15 and all days, a crown when
    // canCrown, then marks the day passed. The caller reports the trophy and grants its reward.
    WinResult PassSelectedDay(bool canCrown);
    // The calendar was opened now: the red dot stays off for the rest of the day.
    void MarkCalendarEntered(Engine::DateTime now) { lastEnterTime = now.Ticks(); }
    bool DotCanShow(int userLevel, std::int64_t todayTicks) const;

    DailyChallengeData() = default;
    DailyChallengeData(const DailyChallengeData& other);
    DailyChallengeData& operator=(const DailyChallengeData& other);
    DailyChallengeData(DailyChallengeData&&) = default;
    DailyChallengeData& operator=(DailyChallengeData&&) = default;
};

void to_json(nlohmann::json& out, const DailyChallengeData& data);
void from_json(const nlohmann::json& in, DailyChallengeData& data);

}  // namespace Tarnwick::Data
