/*
 * Checks the daily challenge's rules on plain data records, without a scene or a screen: where
 * weeks and days begin, how dates become keys and level names, what a day offers, and what wins
 * earn. Dates are passed in directly or, for code that asks for the present, set through the
 * fixture's clock. A win needs SelectDate to choose the day's record and ThisMonth to point at the
 * month's, after which PassSelectedDay marks the one and counts into the other. Fetching a record
 * creates it when it is missing, so even reading calls can change the data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "data/records/DailyChallengeData.h"
#include "data/records/DateData.h"
#include "engine/core/DateTime.h"
#include "meta/daily/DateDataHelper.h"

namespace DailyTests {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Tarnwick::Daily::DateDataHelper;
using Tarnwick::Data::DailyChallengeData;
using Tarnwick::Data::DateData;
using DayState = DailyChallengeData::DayState;
using DayAction = DailyChallengeData::DayAction;

constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;

class DailyChallengeTest : public ::testing::Test {
  protected:
    // The provider is shared by the whole process and keeps its own copy of the date, so time
    // stands still until the next call. A test moves the clock by calling this again.
    void SetClock(DateTime now) {
        DateTime::SetNowProvider([now] { return now; });
    }
    // Drops the fixed clock, which would otherwise carry over into whichever test runs next.
    void TearDown() override { DateTime::SetNowProvider({}); }
};

TEST_F(DailyChallengeTest, WeeksRunMondayToSundayAcrossTheYearEnd) {
    struct Case {
        DateTime now;
        DateTime monday;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 28), DateTime(2026, 12, 28)},            // Monday midnight opens its week
        {DateTime(2026, 12, 31, 18, 30), DateTime(2026, 12, 28)},    // Thursday
        {DateTime(2027, 1, 3, 23, 59, 59), DateTime(2026, 12, 28)},  // Sunday: six days back, last year
        {DateTime(2027, 1, 4, 0, 0, 1), DateTime(2027, 1, 4)},       // the next Monday
        {DateTime(2024, 3, 3, 12), DateTime(2024, 2, 26)},           // Sunday back over a leap day
    };
    // Time since Monday and time until the next one must add up to seven days. For Thursday 31
    // December at 18:30 they are 3 days 18:30 and 3 days 5:30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToIsoString());
        EXPECT_EQ(DateDataHelper::GetMondayTicks(c.now), c.monday.Ticks());
        EXPECT_EQ(DateDataHelper::GetTimeFromThisMonday(c.now).ticks, c.now.Ticks() - c.monday.Ticks());
        EXPECT_EQ(DateDataHelper::GetTimeUntilNextMonday(c.now).ticks,
                  c.monday.Ticks() + 7 * kDay - c.now.Ticks());
    }
    // Sunday noon: the next Monday is the coming midnight, not a week later.
    EXPECT_EQ(DateDataHelper::GetTimeUntilNextMonday(DateTime(2027, 1, 3, 12)), TimeSpan::FromHours(12));
    // At Monday midnight the new week has just begun, so a full seven days remain and not zero.
    EXPECT_EQ(DateDataHelper::GetTimeUntilNextMonday(DateTime(2027, 1, 4)), TimeSpan::FromDays(7));
}

TEST_F(DailyChallengeTest, NewDayComesAtLocalMidnight) {
    // One minute before midnight shows that Today drops the time of day: it returns the midnight
    // the date began with.
    SetClock(DateTime(2026, 12, 22, 23, 59));
    const std::int64_t today = DateTime(2026, 12, 22).Ticks();
    EXPECT_EQ(DateDataHelper::Today(), today);
    EXPECT_TRUE(DateDataHelper::IsNewDay(0));  // a new record: the first start is a new day
    EXPECT_TRUE(DateDataHelper::IsNewDay(today - kDay));
    EXPECT_FALSE(DateDataHelper::IsNewDay(today));
    EXPECT_FALSE(DateDataHelper::IsNewDay(today + kDay));  // clock set back: no second reset

    DateData date;
    EXPECT_TRUE(date.MarkLogin(DateDataHelper::Today()));
    EXPECT_FALSE(date.MarkLogin(DateDataHelper::Today()));
    // Just over a minute has passed, yet the login counts as a new day, because dates are compared
    // and not elapsed time. What is stored is the midnight handed in, not the moment of the login.
    SetClock(DateTime(2026, 12, 23, 0, 0, 1));
    EXPECT_TRUE(date.MarkLogin(DateDataHelper::Today()));
    EXPECT_EQ(date.lastTimeLogin, DateTime(2026, 12, 23).Ticks());
}

TEST_F(DailyChallengeTest, KeysAndLevelFilesOfDates) {
    struct Case {
        DateTime date;
        const char* dayKey;
        const char* monthKey;
        const char* level;
        int totalDays;
    };
    // Day keys pad month and day with zeros while month keys don't, so January 2025 is "20251".
    // The level number is the day of the year: 9 October 2025 is 273 + 9 = 282, and after a leap
    // day later dates move up by one.
    const Case cases[] = {
        {DateTime(2025, 1, 1), "2025-01-01", "20251", "Levels_C_Level_1", 31},
        {DateTime(2025, 10, 9, 15), "2025-10-09", "202510", "Levels_C_Level_282", 31},
        {DateTime(2025, 12, 31), "2025-12-31", "202512", "Levels_C_Level_365", 31},
        {DateTime(2024, 12, 31), "2024-12-31", "202412", "Levels_C_Level_366", 31},  // leap year
        {DateTime(2024, 2, 29), "2024-02-29", "20242", "Levels_C_Level_60", 29},
        {DateTime(2025, 2, 28), "2025-02-28", "20252", "Levels_C_Level_59", 28},
        {DateTime(2025, 4, 30), "2025-04-30", "20254", "Levels_C_Level_120", 30},
    };
    DailyChallengeData data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayKey);
        EXPECT_EQ(DailyChallengeData::DayKey(c.date), c.dayKey);
        EXPECT_EQ(DailyChallengeData::MonthKey(c.date), c.monthKey);
        EXPECT_EQ(DailyChallengeData::LevelLocation(c.date), c.level);
        EXPECT_EQ(data.GetMonthData(c.date).TotalDays, c.totalDays);
    }
}

TEST_F(DailyChallengeTest, FetchingCreatesRecordsAndRefreshesTheMonthLength) {
    DailyChallengeData data;
    data.monthsData["20245"] = {2, 1, 6, 0};  // an older file without the month's length
    // The reference leads into the stored record, so setting unlocked through it changes the data
    // itself. The address check below shows that a later hour of the same day finds the same
    // record.
    Tarnwick::Data::DcDayData& day = data.GetDcDayData(DateTime(2024, 5, 14, 9));
    EXPECT_EQ(day, (Tarnwick::Data::DcDayData{}));
    day.unlocked = 1;
    EXPECT_EQ(&data.GetDcDayData(DateTime(2024, 5, 14, 22)), &day);  // any time of the day, one record
    // The fetch fills in the month's length, 0 becoming 31, and must leave the three stored counts
    // as they were.
    EXPECT_EQ(data.GetMonthData(DateTime(2024, 5, 1)), (Tarnwick::Data::DCMonthData{2, 1, 6, 31}));

    // What the rules add is stored in the format the file already had.
    const nlohmann::json json = data;
    EXPECT_EQ(json["daysData"]["2024-05-14"]["unlocked"], 1);
    EXPECT_EQ(json["monthsData"]["20245"]["TotalDays"], 31);
}

TEST_F(DailyChallengeTest, CellStatesAroundToday) {
    DailyChallengeData data;
    const DateTime today(2025, 3, 1, 10);  // a month boundary: yesterday is in February
    data.GetDcDayData(DateTime(2025, 2, 27)).unlocked = 1;
    data.GetDcDayData(DateTime(2025, 2, 26)) = {1, 1, 1};
    // Even a day recorded as won is Closed while it lies ahead, so the comparison with today has
    // to come before the look at the record.
    data.GetDcDayData(DateTime(2025, 3, 2)) = {1, 1, 0};  // written while the clock was ahead

    struct Case {
        DateTime date;
        DayState state;
    };
    const Case cases[] = {
        {DateTime(2025, 3, 2), DayState::Closed},  {DateTime(2025, 3, 1), DayState::Open},
        {DateTime(2025, 2, 28), DayState::Locked}, {DateTime(2025, 2, 27), DayState::Open},
        {DateTime(2025, 2, 26), DayState::Passed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToIsoString());
        // Asking for today's state also writes unlocked into today's record, which the check after
        // the loop depends on.
        EXPECT_EQ(data.GetDayState(c.date, today), c.state);
    }
    EXPECT_EQ(data.GetDcDayData(today).unlocked, 1);  // today stays playable on a later day

    data.SelectDate(DateTime(2025, 2, 28));
    EXPECT_EQ(data.SelectDateString(), "2/28");
    EXPECT_EQ(data.DayOfYear, 59);
    EXPECT_EQ(data.SelectedAction(), DayAction::UnlockByAd);
    // Works on the selected day, so the action changes without selecting again, and the stored
    // record of 28 February changes with it.
    data.UnlockTheDate();
    EXPECT_EQ(data.SelectedAction(), DayAction::Start);
    EXPECT_EQ(data.GetDcDayData(DateTime(2025, 2, 28)).unlocked, 1);
    data.SelectDate(DateTime(2025, 2, 26));
    EXPECT_EQ(data.SelectedAction(), DayAction::None);
}

// Wins every day of a month in order and returns the trophy each win gave.
std::vector<int> WinWholeMonth(DailyChallengeData& data, DateTime first) {
    // ThisMonth has to be set before the loop: GetMonthData fills in the length that bounds it,
    // and PassSelectedDay counts into this record.
    data.ThisMonth = &data.GetMonthData(first);
    std::vector<int> trophies;
    for (int d = 1; d <= data.ThisMonth->TotalDays; ++d) {
        data.SelectDate(DateTime(first.Year(), first.Month(), d));
        // Even days are won with a crown and odd days without one.
        trophies.push_back(data.PassSelectedDay(d % 2 == 0).trophy);
    }
    return trophies;
}

TEST_F(DailyChallengeTest, TrophiesAtFiveFifteenAndTheWholeMonth) {
    // The four months have 28, 29, 30 and 31 days, so gold must follow the real length of the
    // month and not a fixed number.
    for (const DateTime first :
         {DateTime(2025, 2, 1), DateTime(2024, 2, 1), DateTime(2025, 4, 1), DateTime(2025, 5, 1)}) {
        SCOPED_TRACE(first.ToIsoString());
        DailyChallengeData data;
        const std::vector<int> trophies = WinWholeMonth(data, first);
        const int total = static_cast<int>(trophies.size());
        for (int w = 1; w <= total; ++w) {
            const int expected = w == 5       ? DailyChallengeData::Bronze
                                 : w == 15    ? DailyChallengeData::Silver
                                 : w == total ? DailyChallengeData::Gold
                                              : DailyChallengeData::NoTrophy;
            EXPECT_EQ(trophies[w - 1], expected) << "win " << w;
        }
        EXPECT_EQ(data.ThisMonth->Wins, total);
        EXPECT_EQ(data.ThisMonth->Trophies, DailyChallengeData::Gold);
        // Half the days rounded down, matching the even dates: a 29-day month has 14 of them.
        EXPECT_EQ(data.ThisMonth->Crowns, total / 2);  // only the days won without the answer
        EXPECT_FLOAT_EQ(data.ThisMonth->Percent(), 1.0f);
        // Bronze, silver and gold are each given once, so reaching a higher trophy doesn't take
        // back or repeat a lower one.
        EXPECT_EQ(data.bronze + data.silver + data.golden, 3);
    }
}

TEST_F(DailyChallengeTest, AWinCountsOncePerDay) {
    DailyChallengeData data;
    data.ThisMonth = &data.GetMonthData(DateTime(2025, 6, 1));
    data.SelectDate(DateTime(2025, 6, 3));
    EXPECT_TRUE(data.PassSelectedDay(false).counted);
    EXPECT_EQ(data.SelectedDayData->crown, 0);  // the answer was unlocked: won, but no crown
    // Winning again with a crown doesn't add one afterwards: the first win of a day settles it.
    EXPECT_FALSE(data.PassSelectedDay(true).counted);
    EXPECT_EQ(*data.ThisMonth, (Tarnwick::Data::DCMonthData{0, 0, 1, 30}));
    // A win sets passed alone. The day was never unlocked here, and winning it leaves that field
    // at 0.
    EXPECT_EQ(*data.SelectedDayData, (Tarnwick::Data::DcDayData{1, 0, 0}));

    DailyChallengeData unselected;  // a win reported before any day was chosen is dropped, not a crash
    EXPECT_FALSE(unselected.PassSelectedDay(true).counted);
    unselected.UnlockTheDate();
    EXPECT_EQ(unselected.SelectedAction(), DayAction::None);
}

TEST_F(DailyChallengeTest, RedDotOncePerDayForUnlockedPlayers) {
    SetClock(DateTime(2025, 6, 3, 8));
    const std::int64_t today = DateDataHelper::Today();
    DailyChallengeData data;
    // Level and date would both allow the dot here, so the missing record for today is what holds
    // it back.
    EXPECT_FALSE(data.DotCanShow(20, today));  // before the game screen set today's record
    data.InitTodayData();
    EXPECT_EQ(data.TodayData, &data.GetDcDayData(DateTime(2025, 6, 3)));
    EXPECT_FALSE(data.DotCanShow(10, today));
    EXPECT_TRUE(data.DotCanShow(11, today));
    data.MarkCalendarEntered(DateTime::Now());
    EXPECT_FALSE(data.DotCanShow(11, today));
    // The visit silences the dot for its own day, and one day later it may show again. TodayData
    // still points at 3 June, so marking that record as passed is enough to hide the dot once
    // more.
    EXPECT_TRUE(data.DotCanShow(11, today + kDay));
    data.TodayData->passed = 1;
    EXPECT_FALSE(data.DotCanShow(11, today + kDay));
    EXPECT_FALSE(DailyChallengeData::IsDailyOpen(10));
    EXPECT_TRUE(DailyChallengeData::IsDailyOpen(11));
}

}  // namespace
}  // namespace DailyTests
