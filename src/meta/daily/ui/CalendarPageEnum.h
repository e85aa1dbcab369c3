#pragma once
// CalendarPageEnum: the two tabs of the daily challenge calendar.
namespace Tarnwick::UI::UIForms {

enum class CalendarPageEnum { Challenges = 0, Trophies = 1 };

}  // namespace Tarnwick::UI::UIForms
