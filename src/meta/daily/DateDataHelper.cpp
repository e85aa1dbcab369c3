/*
 * Works in ticks: both week spans are measured against the same Monday midnight, so for one moment
 * the time gone and the time left add up to seven days.
 */
#include "meta/daily/DateDataHelper.h"

namespace Tarnwick::Daily {
namespace {

// Days back from a date to the Monday of its week: Monday 0 ... Sunday 6.
int DaysSinceMonday(Engine::DateTime date) {
    // Days count from Sunday 0, so Sunday gives (0 + 6) % 7 = 6 and Wednesday (3 + 6) % 7 = 2.
    return (static_cast<int>(date.GetDayOfWeek()) + 6) % 7;
}

}  // namespace

std::int64_t DateDataHelper::Today() {
    return Engine::DateTime::Today().Ticks();
}

bool DateDataHelper::IsNewDay(std::int64_t lastDay) {
    return lastDay < Today();
}

std::int64_t DateDataHelper::GetMondayTicks(Engine::DateTime now) {
    return now.Date().Ticks() - DaysSinceMonday(now) * Engine::TimeSpan::kTicksPerDay;
}

Engine::TimeSpan DateDataHelper::GetTimeFromThisMonday(Engine::DateTime now) {
    return {now.Ticks() - GetMondayTicks(now)};
}

Engine::TimeSpan DateDataHelper::GetTimeUntilNextMonday(Engine::DateTime now) {
    // At exactly Monday 00:00 this is a full week ahead, never zero.
    const std::int64_t nextMonday = GetMondayTicks(now) + 7 * Engine::TimeSpan::kTicksPerDay;
    return {nextMonday - now.Ticks()};
}

}  // namespace Tarnwick::Daily
