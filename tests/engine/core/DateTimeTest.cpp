/*
 * Checks the calendar type through its tick count, its field arithmetic, its text form and its
 * replaceable clock. Most checks build a date from fields and compare it with a second date or
 * with plain numbers. The last test swaps the process-wide source of the current time, so it has
 * to put the default back before it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace {

using Engine::DateTime;
using Engine::DayOfWeek;

TEST(DateTimeTest, CalendarFieldsFromTicks) {
    struct Case {
        int y, m, d, h, mi, s;
        DayOfWeek weekday;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},
        {2000, 1, 1, 0, 0, 0, DayOfWeek::Saturday, 1},
        {2024, 2, 29, 23, 59, 59, DayOfWeek::Thursday, 60},
        {2026, 12, 22, 20, 55, 31, DayOfWeek::Tuesday, 356},
        {2100, 3, 1, 12, 0, 0, DayOfWeek::Monday, 60},  // 2100 is not a leap year
        {9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime t(c.y, c.m, c.d, c.h, c.mi, c.s);
        // Rebuilding from the tick count makes the getters below work from ticks alone, not from
        // the fields passed in.
        const DateTime back(t.Ticks());
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.m);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.GetDayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
    }
    // The saved-record epoch: the ticks other tools write for 1 January 2000.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000LL);
}

TEST(DateTimeTest, ArithmeticAndMonthLengths) {
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    // The 31st shows the clamping: one month on gives 29 February, two months back gives 30
    // November of the year before, and 10:30 is kept both times.
    const DateTime jan31(2024, 1, 31, 10, 30);
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 30));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 30));
    EXPECT_EQ(jan31.AddYears(1).Month(), 1);
    EXPECT_EQ(jan31.AddDays(1), DateTime(2024, 2, 1, 10, 30));
    EXPECT_EQ(jan31.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).Days(), 29);
    // 10:30 plus 14 hours is 00:30 on 1 February, so the day and the month both roll over.
    EXPECT_EQ(jan31.AddHours(14).Day(), 1);
    // Out-of-range fields are pulled into the calendar rather than wrapping.
    EXPECT_EQ(DateTime(2023, 2, 31), DateTime(2023, 2, 28));
    // 1 January of year 1 is tick zero, and going below it stops there instead of giving a
    // negative count.
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-5), DateTime(0));
}

TEST(DateTimeTest, ParseAcceptsTheOptionFormsAndRejectsTheRest) {
    EXPECT_EQ(DateTime::Parse("2026-03-05"), DateTime(2026, 3, 5));
    EXPECT_EQ(DateTime::Parse("2026-03-05T07:08"), DateTime(2026, 3, 5, 7, 8));
    EXPECT_EQ(DateTime::Parse("2026-03-05T07:08:09"), DateTime(2026, 3, 5, 7, 8, 9));
    // Unlike the constructor, which pulls 30 February back into the month, parsing refuses it.
    // Trailing text such as the Z is refused too.
    for (const char* bad : {"", "2026", "2026-13-01", "2026-02-30", "2026-03-05T25:00", "2026-03-05X07:08",
                            "2026-03-05T07:08:09Z", "abcd-ef-gh"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
    EXPECT_EQ(DateTime(2026, 3, 5, 7, 8, 9).ToIsoString(), "2026-03-05T07:08:09");
}

TEST(DateTimeTest, NowIsInjectableAndCanRunFromAStart) {
    double seconds = 0;
    // The provider reads seconds by reference, so changing the variable moves the clock: 23:59:30
    // plus 45 seconds is 00:00:15 the next day.
    DateTime::SetNowProvider(DateTime::StartingAt(DateTime(2026, 1, 1, 23, 59, 30), [&] { return seconds; }));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 23, 59, 30));
    seconds = 45;
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 2, 0, 0, 15));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 2));
    // The installed provider refers to a local variable, so it must be replaced before this test
    // returns.
    DateTime::SetNowProvider({});
    EXPECT_GE(DateTime::Now().Year(), 2024);
}

}  // namespace
