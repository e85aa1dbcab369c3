#pragma once
// DateDataHelper: the day and week arithmetic the daily challenge, the start of a day and the weekly
// ladder share. A day starts at local midnight; a week runs Monday 00:00 to Sunday 23:59, so a Sunday
// still belongs to the week whose Monday was six days before. "Now" is the engine's injectable clock.
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Tarnwick::Daily {

class DateDataHelper {
  public:
    // Ticks of today's local midnight.
    static std::int64_t Today();
    // A stored midnight from an earlier day (0 from a new record counts as earlier); a stored day in
    // the future, after the clock was set back, is not a new day.
    static bool IsNewDay(std::int64_t lastDay);

    static Engine::TimeSpan GetTimeUntilNextMonday(Engine::DateTime now);
    static Engine::TimeSpan GetTimeFromThisMonday(Engine::DateTime now);
    static std::int64_t GetMondayTicks(Engine::DateTime now);
};

}  // namespace Tarnwick::Daily
