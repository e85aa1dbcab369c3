#pragma once
// CalendarCtrl: the calendar's grid of 40 day cells, built once from the clock reading taken when the
// screen is first made, so a screen kept alive over midnight keeps showing the month and "today" it
// was built for. The cells run Sunday to Saturday in rows of seven from the Sunday on or before the
// 1st; it keeps the selected cell and offers the selected day's action on its screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace Engine {
class Object;
}
namespace Tarnwick::Data {
struct DailyChallengeData;
}

namespace Tarnwick::UI::UIForms {

class CalendarDay;
class DailyChallengeCalendarUIForm;

class CalendarCtrl : public Engine::Component {
    ENGINE_COMPONENT(CalendarCtrl)

  public:
    static constexpr int kCellCount = 40;

    CalendarCtrl() = default;
    // A copy is an unbuilt grid: it makes its own cells when it starts.
    CalendarCtrl(const CalendarCtrl& other)
        : Engine::Component(other),
          dayTemplate(other.dayTemplate),
          weekdayRow(other.weekdayRow),
          calendarUIForm(other.calendarUIForm) {}

    // Set in the template: the cell copied 40 times (kept hidden itself).
    Engine::Object* dayTemplate = nullptr;
    // Set in the template: seven column heads laid out as the cells are; they read Sunday to Saturday.
    Engine::Object* weekdayRow = nullptr;
    // The heads' text keys, in the cells' order (Sunday first).
    static constexpr const char* kWeekdayKeys[7] = {"weekday_sun", "weekday_mon", "weekday_tue",
                                                    "weekday_wed", "weekday_thu", "weekday_fri",
                                                    "weekday_sat"};

    DailyChallengeCalendarUIForm* calendarUIForm = nullptr;
    Data::DailyChallengeData* data = nullptr;
    std::vector<CalendarDay*> days;
    Engine::DateTime now;
    CalendarDay* SelectedDay = nullptr;

    // Fills ThisMonth and lays out the month of now; selects today's cell.
    void InitCalendar();
    void SelectDay(CalendarDay& day);
    // The selection fields of the record := those of date; then the action buttons.
    void OnSelectDate(Engine::DateTime date);
    // Offers the selected day's action: none once passed, start when playable, else unlock.
    void HandleBtns();
    // Weeks (and their heads) run from the right in a right-to-left language.
    void ApplyReadingDirection();
    // Makes the cells and builds the grid now, if that has not happened yet (the screen may need it
    // before the first frame, e.g. for a win reported at once).
    void EnsureBuilt();
    bool Built() const { return built_; }

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Start() override;

  private:
    void LabelWeekdays();
    void MakeCells();
    bool built_ = false;
};

}  // namespace Tarnwick::UI::UIForms
