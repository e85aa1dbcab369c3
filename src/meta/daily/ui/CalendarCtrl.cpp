/*
 * Builds the month grid once and turns taps on it into an offer for the chosen day. EnsureBuilt,
 * reached from Start or earlier from the screen, reads the clock, makes the cells and has
 * InitCalendar date them and select today. A selection runs through SelectDay, OnSelectDate and
 * HandleBtns in that order, so the shared daily record holds the new date before the buttons are
 * chosen from it.
 */
#include "meta/daily/ui/CalendarCtrl.h"

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "meta/daily/ui/CalendarDay.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"

namespace Tarnwick::UI::UIForms {

void CalendarCtrl::Start() {
    EnsureBuilt();
}

void CalendarCtrl::EnsureBuilt() {
    // The flag goes up before the work, so Start after an early build by the screen returns here
    // and makes no second set of cells.
    if (built_) return;
    built_ = true;
    now = Engine::DateTime::Now();
    data = &Manager::DataManager::I().DailyChallengeData;
    // Needed before InitCalendar: its selection of today ends in HandleBtns, which does nothing
    // without a screen.
    if (calendarUIForm == nullptr) calendarUIForm = GetComponentInParent<DailyChallengeCalendarUIForm>();
    MakeCells();
    LabelWeekdays();
    ApplyReadingDirection();
    InitCalendar();
    if (calendarUIForm != nullptr) calendarUIForm->OnCalendarBuilt();
}

void CalendarCtrl::MakeCells() {
    days.clear();
    if (dayTemplate == nullptr) {
        Engine::Log::Warning("CalendarCtrl: the template has no day cell; the calendar stays empty");
        return;
    }
    dayTemplate->SetActive(false);
    for (int i = 0; i < kCellCount; ++i) {
        Engine::Object* cell = Engine::Object::Instantiate(*dayTemplate, &GetObject());
        cell->SetName("Day" + std::to_string(i));
        cell->SetActive(true);
        CalendarDay* day = cell->GetComponent<CalendarDay>();
        if (day == nullptr) {
            Engine::Log::Warning("CalendarCtrl: the day cell has no CalendarDay");
            return;
        }
        days.push_back(day);
    }
}

void CalendarCtrl::LabelWeekdays() {
    if (weekdayRow == nullptr) return;
    int column = 0;
    for (Engine::Object* head : weekdayRow->Children()) {
        // A null child does not use up a column, so the day names stay in step with the heads that
        // exist.
        if (head == nullptr || column >= 7) continue;
        if (auto* label = head->GetComponent<LocalizedText>()) label->SetKey(kWeekdayKeys[column]);
        ++column;
    }
}

void CalendarCtrl::InitCalendar() {
    if (data == nullptr) data = &Manager::DataManager::I().DailyChallengeData;
    data->ThisMonth = &data->GetMonthData(now);
    const Engine::DateTime first(now.Year(), now.Month(), 1);
    const int dow = static_cast<int>(first.GetDayOfWeek());
    Engine::Ref<CalendarCtrl> self(this);
    // Cell i shows the 1st plus (i - dow) days. With the 1st on a Wednesday, dow is 3 and cell 3
    // is the 1st. The longest case, 31 days from a Saturday, ends at cell 36, so 40 cells hold any
    // month.
    for (std::size_t i = 0; i < days.size(); ++i) {
        CalendarDay* day = days[i];
        day->Init(first.AddDays(static_cast<int>(i) - dow), first.Month(), now);
        if (day->Btn == nullptr) continue;
        Engine::Ref<CalendarDay> cell(day);
        // Laying out the month again must not leave two listeners on one cell.
        day->Btn->onClick.RemoveAllListeners();
        day->Btn->onClick.AddListener([self, cell] {
            CalendarCtrl* grid = self.Get();
            CalendarDay* tapped = cell.Get();
            if (grid != nullptr && tapped != nullptr && tapped->Selectable) grid->SelectDay(*tapped);
        });
    }
    // With dow 3, the 15th is cell 15 + 3 - 1 = 17. The bound check covers a grid left without
    // cells, where nothing gets selected.
    const std::size_t today = static_cast<std::size_t>(now.Day() + dow - 1);
    if (today < days.size()) SelectDay(*days[today]);
}

void CalendarCtrl::SelectDay(CalendarDay& day) {
    if (SelectedDay != nullptr) SelectedDay->OnDeselected();
    SelectedDay = &day;
    day.OnSelected();
    OnSelectDate(day.DateTime);
}

void CalendarCtrl::OnSelectDate(Engine::DateTime date) {
    if (data == nullptr) return;
    data->SelectDate(date);
    HandleBtns();
}

void CalendarCtrl::HandleBtns() {
    if (calendarUIForm == nullptr || data == nullptr) return;
    switch (data->SelectedAction()) {
        case Data::DailyChallengeData::DayAction::None:
            calendarUIForm->HideStartUnlockBtn();
            break;
        case Data::DailyChallengeData::DayAction::Start:
            calendarUIForm->ShowStartBtn();
            break;
        case Data::DailyChallengeData::DayAction::UnlockByAd:
            calendarUIForm->ShowUnlockBtn();
            break;
    }
}

void CalendarCtrl::ApplyReadingDirection() {
    const bool rtl = Manager::LocalizationManager::I().IsRightToLeft();
    const auto corner =
        rtl ? Engine::GridLayoutGroup::Corner::UpperRight : Engine::GridLayoutGroup::Corner::UpperLeft;
    for (auto* grid :
         {GetComponent<Engine::GridLayoutGroup>(),
          weekdayRow != nullptr ? weekdayRow->GetComponent<Engine::GridLayoutGroup>() : nullptr}) {
        // A grid already on the right corner is skipped, so calling this at every showing marks no
        // layout dirty without need.
        if (grid == nullptr || grid->startCorner == corner) continue;
        grid->startCorner = corner;
        grid->MarkDirty();
    }
}

void CalendarCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(dayTemplate);
    map.Remap(weekdayRow);
    map.Remap(calendarUIForm);
}

}  // namespace Tarnwick::UI::UIForms
