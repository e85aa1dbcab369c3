#pragma once
// DailyChallengeCalendarUIForm: the entry to the daily challenge. A page with two tabs: the month's
// calendar (wins, crowns, the trophy bar and the play or unlock button of the selected day) and the
// trophies won over all months. It also counts a won day for the level controller, which finds it
// through the form manager: the screen stays alive, hidden, while the day is played.
#include <array>

#include "data/records/DailyChallengeData.h"
#include "meta/daily/ui/CalendarPageEnum.h"
#include "meta/daily/ui/IDailyPlay.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class CanvasGroup;
class Object;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class CalendarCtrl;
class ProgressBarCtrl;
class TrophiesCtrl;

class DailyChallengeCalendarUIForm : public FadeUIForm {
    ENGINE_COMPONENT(DailyChallengeCalendarUIForm)

  public:
    bool OnBackKey() override {
        OnBackClick();
        return true;
    }
    // What the screen asks of the game around it: handed with its showing, kept for later ones.
    Daily::IDailyPlay& Play() { return Daily::IDailyPlay::Handed(Data, play_); }

    DailyChallengeCalendarUIForm() { fadeTime = 0.2f; }

    // Set in the template.
    Engine::Button* btnBack = nullptr;
    Engine::Button* btnStart = nullptr;
    Engine::Button* btnUnlock = nullptr;
    Engine::Button* btnChallenges = nullptr;
    Engine::Button* btnTrophies = nullptr;
    Engine::Object* selector = nullptr;
    Engine::Object* pgChllenges = nullptr;
    Engine::Object* pgTrophies = nullptr;
    Engine::Text* txtChallenges = nullptr;
    Engine::Text* txtTrophies = nullptr;
    Engine::Text* txtDate = nullptr;
    Engine::Text* txtWins = nullptr;
    Engine::Text* txtCrown = nullptr;
    CalendarCtrl* calendarCtrl = nullptr;
    ProgressBarCtrl* progressBarCtrl = nullptr;
    TrophiesCtrl* trophiesCtrl = nullptr;

    // Taken when the screen is made.
    Engine::CanvasGroup* cgStart = nullptr;
    Engine::CanvasGroup* cgUnlock = nullptr;
    Engine::CanvasGroup* cgChallenges = nullptr;
    Engine::CanvasGroup* cgTrophies = nullptr;
    Data::DailyChallengeData* data = nullptr;
    CalendarPageEnum CurrentPage = CalendarPageEnum::Challenges;

    // The last won day as counted (nothing when it was already passed): the end screen grants a
    // trophy's reward only for a win that counted.
    static inline Data::DailyChallengeData::WinResult LastWin;

    void UpdateWinsAndCrowns();
    void ShowStartBtn();
    void ShowUnlockBtn();
    void HideStartUnlockBtn();
    // The day-won step: wins, trophy and crown of the selected day, then the bar and the cell.
    void SelectDayPass(bool canCrown);
    // The level controller's day-won step: through the live calendar when there is one, else the
    // record's own rule (a challenge resumed without the calendar), so the win and its trophy count.
    static Data::DailyChallengeData::WinResult PassDay(bool canCrown);
    void OnBackClick();
    void OnStartClick();
    void OnUnlockClick();
    // The unlock advert was watched to the end.
    void OnUnlockRewarded();
    void OnChallengesClick();
    void OnTrophiesClick();
    // The grid has been built: fills the texts and the bar that depend on the month.
    void OnCalendarBuilt();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;

  private:
    // The header (back arrow), the tabs, the wins-and-crowns row and the buttons' icons read from the
    // right for a right-to-left reader; the grid and the trophy bar turn through their own controls.
    static constexpr std::array<const char*, 5> kMirroredParts{
        "Top", "Tabs", "PgChallenges/Panel/Stats", "PgChallenges/BtnStart", "PgChallenges/BtnUnlock"};
    std::array<Utility::ReadingOrder, 5> readingOrders;
    static void HandleCg(Engine::CanvasGroup* group, bool on);
    void MoveSelector(Engine::Button* tab);
    void ApplyPage();
    void StartChallenge();

  private:
    Daily::IDailyPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms
