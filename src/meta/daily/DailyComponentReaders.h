#pragma once
// DailyComponentReaders: registers the daily challenge screens' components for templates, and wires
// the level controller's day-won hook and the calendar's back key to the calendar screen.
namespace Tarnwick {

class DailyComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
