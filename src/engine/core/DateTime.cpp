/*
 * Converts between a tick count and calendar fields, and supplies the current time. The field
 * constructor turns a date into whole days plus a time of day; Split undoes the day part for the
 * getters, AddMonths and ToIsoString. Both rest on the same cumulative month table. Out-of-range
 * fields are clamped when constructing but rejected when parsing. Now asks one process-wide
 * provider first and falls back to the system clock.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Engine {

namespace {
// Row 1 is for leap years. The thirteenth entry is the year's length, so December is a difference
// of neighbours too: 365 - 334 = 31.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to the first day of year.
std::int64_t DaysBeforeYear(int year) {
    const std::int64_t y = year - 1;
    // Leap days of finished years only: for 2001, y is 2000, giving 730000 + 500 - 20 + 5 =
    // 730485.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

DateTime::NowProvider& Provider() {
    // Built on first use, so a call during another file's static initialisation finds it ready.
    static DateTime::NowProvider provider;
    return provider;
}
}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    month = std::clamp(month, 1, 12);
    const int leap = IsLeapYear(year) ? 1 : 0;
    return kDaysBeforeMonth[leap][month] - kDaysBeforeMonth[leap][month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs year and month already clamped, since they set the limit: 31 February 2023 becomes the
    // 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    const int leap = IsLeapYear(year) ? 1 : 0;
    const std::int64_t days = DaysBeforeYear(year) + kDaysBeforeMonth[leap][month - 1] + (day - 1);
    ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

void DateTime::Split(int& year, int& month, int& day) const {
    std::int64_t days = ticks_ / TimeSpan::kTicksPerDay;
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    const std::int64_t n400 = days / 146097;
    days -= n400 * 146097;
    std::int64_t n100 = days / 36524;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4, yet it belongs to
    // the fourth century, index 3.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    const std::int64_t n4 = days / 1461;
    days -= n4 * 1461;
    std::int64_t n1 = days / 365;
    // Likewise 31 December of year 4: day 1460 / 365 is 4, capped to 3, which leaves 365, so month
    // 12 and day 365 - 335 + 1 = 31.
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    const int leap = IsLeapYear(year) ? 1 : 0;
    month = 1;
    while (month < 12 && days >= kDaysBeforeMonth[leap][month]) ++month;
    day = static_cast<int>(days - kDaysBeforeMonth[leap][month - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    Split(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Split(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Split(y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerHour) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerMinute) % 60);
}
int DateTime::Second() const {
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerMillisecond) % 1000);
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Split(y, m, d);
    return kDaysBeforeMonth[IsLeapYear(y) ? 1 : 0][m - 1] + d;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(std::clamp<std::int64_t>(ticks_ + span.ticks, 0, kMaxTicks));
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Split(y, m, d);
    // Zero-based months let division split the total: 31 January 2024 plus 1 gives 24289, so year
    // 2024, month 2, and the day drops to 29.
    int total = (y * 12 + (m - 1)) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    // A negative total also puts month out of range, but its year is below 1, so this returns
    // before month is used.
    if (year < 1) return DateTime(0);
    if (year > 9999) return DateTime(kMaxTicks);
    d = std::min(d, DaysInMonth(year, month));
    return DateTime(year, month, d) + TimeOfDay();
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    Split(y, m, d);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(),
                  Second());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    auto number = [&](std::size_t at, std::size_t digits, int& out) {
        if (text.size() < at + digits) return false;
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        out = value;
        return true;
    };
    // The size test must come before the separators are indexed; number checks its own bounds.
    if (!number(0, 4, y) || text.size() < 10 || text[4] != '-' || !number(5, 2, mo) || text[7] != '-' ||
        !number(8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || !number(11, 2, h) || text.size() < 16 ||
            text[13] != ':' || !number(14, 2, mi))
            return std::nullopt;
        // Past the minutes only a full ":SS" is accepted, so the valid lengths are 10, 16 and 19.
        if (text.size() > 16 && (text[16] != ':' || !number(17, 2, s) || text.size() != 19))
            return std::nullopt;
    }
    // Rejected here because the constructor would quietly clamp them.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

DateTime DateTime::SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm_sec can be 60 in a leap second.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59), static_cast<int>(ms));
}

DateTime DateTime::Now() {
    if (auto& provider = Provider()) return provider();
    return SystemNow();
}

void DateTime::SetNowProvider(NowProvider provider) {
    Provider() = std::move(provider);
}

DateTime::NowProvider DateTime::StartingAt(DateTime start, std::function<double()> secondsSource) {
    // Read once, before the move below, so time counts from this call: 12.0 now and 15.5 later
    // gives start plus 3.5 seconds. Without a source the clock stands still.
    const double origin = secondsSource ? secondsSource() : 0.0;
    return [start, origin, source = std::move(secondsSource)] {
        return source ? start.AddSeconds(source() - origin) : start;
    };
}

}  // namespace Engine
