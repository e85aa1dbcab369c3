#pragma once
// DateTime: a local date and time as 100-nanosecond ticks since 1 January of year 1 (proleptic
// Gregorian), the form saved records keep. Calendar helpers answer what the daily challenge and the
// weekly ladder ask (day of week and year, days in a month, midnight). Now() is injectable: tests and
// the --now option set the clock the game sees.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
  public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    // Out-of-range fields are clamped into the calendar (month 1..12, day 1..days in month, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;  // 1..366
    // The same day at midnight.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }

    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // Calendar months and years; the day is clamped to the new month's length (31 Jan + 1 = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr auto operator<=>(const DateTime&) const = default;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "2026-12-22T20:55:31"; Parse also takes "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" and "...:SS".
    std::string ToIsoString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    // The local date and time the game sees: the provider's when one is set, else the system clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // The local system clock, whatever provider is set.
    static DateTime SystemNow();
    using NowProvider = std::function<DateTime()>;
    // An empty provider restores the system clock.
    static void SetNowProvider(NowProvider provider);
    // A clock that starts at start and then runs with the given seconds source (for example the frame
    // clock's real time), so countdowns advance in scripted runs exactly as frames pass.
    static NowProvider StartingAt(DateTime start, std::function<double()> secondsSource);

  private:
    void Split(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
};

}  // namespace Engine
