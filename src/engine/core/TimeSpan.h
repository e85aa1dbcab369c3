/*
 * Represents a duration as one signed 64-bit tick count, with factories from fractional units,
 * whole-part and total accessors, and arithmetic. All of it works on that single count, so equal
 * lengths compare equal however they were made. The operators don't check for overflow.
 */
#pragma once
// TimeSpan: a length of time in 100-nanosecond ticks, as date arithmetic and countdowns use it.
#include <compare>
#include <cstdint>

namespace Engine {

struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Computed in 64 bits: an hour is already 36,000,000,000 ticks, past the range of a 32-bit
    // int.
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    // The cast drops any fraction of a tick, toward zero, so FromDays(1.5) gives 1,296,000,000,000
    // ticks. The product must fit in 64 bits.
    static constexpr TimeSpan FromDays(double days) {
        return {static_cast<std::int64_t>(days * kTicksPerDay)};
    }
    static constexpr TimeSpan FromHours(double h) { return {static_cast<std::int64_t>(h * kTicksPerHour)}; }
    static constexpr TimeSpan FromMinutes(double m) {
        return {static_cast<std::int64_t>(m * kTicksPerMinute)};
    }
    static constexpr TimeSpan FromSeconds(double s) {
        return {static_cast<std::int64_t>(s * kTicksPerSecond)};
    }

    // Whole parts, truncated toward zero (Hours is 0..23 of the span, Days the whole days).
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    // Dividing first and then taking the remainder removes the larger units: 93,784 s reads as 1
    // day, 2 h, 3 min, 4 s. A negative span gives negative parts, so -90 min is Hours -1 and
    // Minutes -30.
    constexpr int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace Engine
