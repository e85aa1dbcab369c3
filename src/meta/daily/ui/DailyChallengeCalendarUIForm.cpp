/*
 * Runs the daily challenge calendar screen: its start, unlock and back buttons, its two tabs, and
 * the booking of a won day. Awake finds the parts and wires the taps; the grid calls
 * OnCalendarBuilt once it has filled ThisMonth, and until then the win and crown counts are left
 * as they are. Later showings refresh everything in OnAnimationIn, because the selection, the
 * language or the trophies may have changed meanwhile. The screen, its grid and the static-looking
 * win path all work on the one daily record in DataManager, whose SelectedAction decides what a
 * tap may do.
 */
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"

#include <fmt/format.h>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/daily/ui/CalendarCtrl.h"
#include "meta/daily/ui/CalendarDay.h"
#include "meta/daily/ui/ProgressBarCtrl.h"
#include "meta/daily/ui/TrophiesCtrl.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/IDailyDot.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {

constexpr glm::vec4 kActiveTab{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kIdleTab{0.96f, 0.84f, 0.62f, 1.0f};

Engine::CanvasGroup* GroupOf(Engine::Component* component) {
    return component != nullptr ? component->GetComponent<Engine::CanvasGroup>() : nullptr;
}

Engine::CanvasGroup* GroupOf(Engine::Object* object) {
    return object != nullptr ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
}

// Binds a tap to a member function through a handle, so a tap that arrives when the form is gone
// does nothing. It only adds a listener; wiring the same button twice would run the method twice
// per tap.
template <class F>
void Wire(Engine::Button* button, DailyChallengeCalendarUIForm* form, F method) {
    if (button == nullptr) return;
    Engine::Ref<DailyChallengeCalendarUIForm> self(form);
    button->onClick.AddListener([self, method] {
        if (DailyChallengeCalendarUIForm* f = self.Get()) (f->*method)();
    });
}

}  // namespace

void DailyChallengeCalendarUIForm::Awake() {
    FadeUIForm::Awake();
    data = &Manager::DataManager::I().DailyChallengeData;
    cgStart = GroupOf(btnStart);
    cgUnlock = GroupOf(btnUnlock);
    cgChallenges = GroupOf(pgChllenges);
    cgTrophies = GroupOf(pgTrophies);
    // Only these six parts are reported when missing. The tabs, texts and selector are checked for
    // null where they are used, without a warning.
    const std::pair<const char*, const void*> parts[] = {
        {"btnBack", btnBack},
        {"btnStart", btnStart},
        {"btnUnlock", btnUnlock},
        {"calendarCtrl", calendarCtrl},
        {"progressBarCtrl", progressBarCtrl},
        {"trophiesCtrl", trophiesCtrl},
    };
    for (const auto& [name, part] : parts)
        if (part == nullptr)
            Engine::Log::Warning("DailyChallengeCalendarUIForm: the template has no {}", name);
    // Set before the grid builds itself, so EnsureBuilt need not search the parents for its
    // screen.
    if (calendarCtrl != nullptr) calendarCtrl->calendarUIForm = this;

    Wire(btnBack, this, &DailyChallengeCalendarUIForm::OnBackClick);
    Wire(btnStart, this, &DailyChallengeCalendarUIForm::OnStartClick);
    Wire(btnUnlock, this, &DailyChallengeCalendarUIForm::OnUnlockClick);
    Wire(btnChallenges, this, &DailyChallengeCalendarUIForm::OnChallengesClick);
    Wire(btnTrophies, this, &DailyChallengeCalendarUIForm::OnTrophiesClick);
    // Both calls work through the canvas groups looked up above and would change nothing if they
    // came before those lookups.
    HideStartUnlockBtn();
    ApplyPage();
}

void DailyChallengeCalendarUIForm::OnAnimationIn() {
    const bool rtl = Manager::LocalizationManager::I().IsRightToLeft();
    // Slot i of readingOrders belongs to part i of kMirroredParts, so the two must keep matching
    // lengths. A part the template lacks is skipped.
    for (std::size_t i = 0; i < kMirroredParts.size(); ++i)
        if (Engine::Object* part = GetObject().Find(kMirroredParts[i]))
            readingOrders[i].Follow(*part, rtl, {part->Find("BtnBack/Icon")});
    FadeUIForm::OnAnimationIn();
    // Opening the calendar answers the daily button's red dot for the rest of the day.
    data->MarkCalendarEntered(Engine::DateTime::Now());
    // Asked after MarkCalendarEntered, so the answer already takes this visit into account. The
    // dot is cleared on the game screen only if that screen exists and implements IDailyDot.
    if (!Manager::DataManager::I().DotCanShow() && !Manager::UIManager::IsNull()) {
        UIForm* game = nullptr;
        if (Manager::UIManager::I().TryGetUIForm("GameUIForm", game))
            if (auto* dot = dynamic_cast<UI::IDailyDot*>(game)) dot->ClearDot();
    }
    if (trophiesCtrl != nullptr) trophiesCtrl->UpdateTrophiesCount();
    // On a first showing the grid may not be built yet and has no selected cell; its own build
    // then selects today and sets the buttons.
    if (calendarCtrl != nullptr && calendarCtrl->SelectedDay != nullptr) {
        // Another screen may have moved the selection fields (a day played, then Back).
        data->SelectDate(calendarCtrl->SelectedDay->DateTime);
        calendarCtrl->HandleBtns();
    }
    if (txtDate != nullptr) txtDate->SetText(Manager::LocalizationManager::I().GetDateLocalizedString());
    UpdateWinsAndCrowns();
    // The language may have changed since the last showing.
    if (calendarCtrl != nullptr && calendarCtrl->Built()) {
        calendarCtrl->ApplyReadingDirection();
        // The bar is redrawn after its direction is set, and only once the grid is built, since
        // OnCalendarBuilt is what calls its Init.
        if (progressBarCtrl != nullptr) {
            progressBarCtrl->ApplyReadingDirection();
            progressBarCtrl->UpdateProgress();
        }
    }
}

// Called at the end of the grid's build, when ThisMonth is set. Init must come before
// UpdateProgress here.
void DailyChallengeCalendarUIForm::OnCalendarBuilt() {
    UpdateWinsAndCrowns();
    if (progressBarCtrl != nullptr) {
        progressBarCtrl->Init();
        progressBarCtrl->UpdateProgress();
    }
}

void DailyChallengeCalendarUIForm::UpdateWinsAndCrowns() {
    // ThisMonth stays null until the grid is built, and the first showing can get here sooner.
    if (data == nullptr || data->ThisMonth == nullptr) return;
    const Data::DCMonthData& month = *data->ThisMonth;
    if (txtWins != nullptr) txtWins->SetText(fmt::format("{}/{}", month.Wins, month.TotalDays));
    if (txtCrown != nullptr) txtCrown->SetText(fmt::format("{}/{}", month.Crowns, month.TotalDays));
}

// Hides by alpha and input flags, not by deactivating the object. All of them must change
// together: alpha alone would leave an invisible button that still takes taps.
void DailyChallengeCalendarUIForm::HandleCg(Engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
    // The start and unlock buttons share one spot: the hidden one's own picture must not catch the tap.
    if (auto* picture = group->GetComponent<Engine::Image>()) picture->SetRaycastTarget(on);
}

void DailyChallengeCalendarUIForm::ShowStartBtn() {
    HandleCg(cgStart, true);
    HandleCg(cgUnlock, false);
}

void DailyChallengeCalendarUIForm::ShowUnlockBtn() {
    HandleCg(cgStart, false);
    HandleCg(cgUnlock, true);
}

void DailyChallengeCalendarUIForm::HideStartUnlockBtn() {
    HandleCg(cgStart, false);
    HandleCg(cgUnlock, false);
}

// Books a win for the selected day whether or not the calendar screen exists. With a screen,
// SelectDayPass does the booking and redraws; without one, the record is changed directly. Just
// one branch runs, so a win is booked once and a trophy is reported once. The result is kept in
// LastWin either way.
Data::DailyChallengeData::WinResult DailyChallengeCalendarUIForm::PassDay(bool canCrown) {
    DailyChallengeCalendarUIForm* calendar = nullptr;
    if (!Manager::UIManager::IsNull() && Manager::UIManager::I().TryGetUIForm(calendar) &&
        calendar != nullptr) {
        calendar->SelectDayPass(canCrown);
        return LastWin;
    }
    auto& daily = Manager::DataManager::I().DailyChallengeData;
    LastWin = daily.PassSelectedDay(canCrown);
    if (LastWin.trophy != Data::DailyChallengeData::NoTrophy)
        GameContext::Analytics().OnGetDailyTrophy(Data::DailyChallengeData::TrophyName(LastWin.trophy));
    return LastWin;
}

void DailyChallengeCalendarUIForm::SelectDayPass(bool canCrown) {
    // A win reported before the grid's first frame still lands in the month the grid will show.
    if (calendarCtrl != nullptr) calendarCtrl->EnsureBuilt();
    // The record changes first, as the bar, the cell, the counts and the buttons below are all
    // redrawn from it.
    LastWin = data->PassSelectedDay(canCrown);
    if (LastWin.trophy != Data::DailyChallengeData::NoTrophy)
        GameContext::Analytics().OnGetDailyTrophy(Data::DailyChallengeData::TrophyName(LastWin.trophy));
    if (progressBarCtrl != nullptr) progressBarCtrl->UpdateProgress();
    if (calendarCtrl != nullptr && calendarCtrl->SelectedDay != nullptr && data->SelectedDayData != nullptr)
        calendarCtrl->SelectedDay->OnPassed(*data->SelectedDayData);
    UpdateWinsAndCrowns();
    // The day now counts as passed, so this takes the start button away.
    if (calendarCtrl != nullptr) calendarCtrl->HandleBtns();
}

void DailyChallengeCalendarUIForm::OnBackClick() {
    if (!IsOnShow) return;
    Manager::UIManager::I().ShowUIForm("GameUIForm", UIFormTypeEnum::Default, UIRootEnum::SafeArea);
    // A normal level already in play is left running; only a return from another mode starts a new
    // one.
    if (Play().Mode() != GameMode::Normal) Play().StartLevel(GameMode::Normal);
}

void DailyChallengeCalendarUIForm::OnStartClick() {
    // The action is checked again at the tap, so a button left showing cannot start a day that is
    // passed or still locked.
    if (!IsOnShow || data->SelectedAction() != Data::DailyChallengeData::DayAction::Start) return;
    StartChallenge();
}

// Shared by the start button and the advert reward. It makes no check of its own, so callers must
// first make sure the selected day is playable.
void DailyChallengeCalendarUIForm::StartChallenge() {
    Manager::UIManager::I().ShowUIForm("GameUIForm", UIFormTypeEnum::Default, UIRootEnum::SafeArea);
    Play().StartLevel(GameMode::DailyChallenge);
}

void DailyChallengeCalendarUIForm::OnUnlockClick() {
    if (!IsOnShow || data->SelectedAction() != Data::DailyChallengeData::DayAction::UnlockByAd) return;
    // Without a loaded advert the player gets a message and the day stays locked.
    if (!GameContext::Ads().IsRewardLoaded()) {
        Play().ShowMessage("hint_noad");
        return;
    }
    // The reward arrives later, when the form may be gone; the handle then gives null and nothing
    // is unlocked.
    Engine::Ref<DailyChallengeCalendarUIForm> self(this);
    GameContext::Ads().ShowRewardAd([self] {
        if (DailyChallengeCalendarUIForm* form = self.Get()) form->OnUnlockRewarded();
    });
}

void DailyChallengeCalendarUIForm::OnUnlockRewarded() {
    // One advert opens the day it was watched for; a late second reward starts nothing twice.
    if (data->SelectedAction() != Data::DailyChallengeData::DayAction::UnlockByAd) return;
    GameContext::Analytics().OnRewardShow("unlock_challenge");
    // Unlocking comes before the start, so the day is already open in the record when the level
    // begins.
    data->UnlockTheDate();
    ShowStartBtn();
    StartChallenge();
}

// Unlike the trophies tab, a repeated tap is not stopped here; it just moves the selector to where
// it already is and applies the same page.
void DailyChallengeCalendarUIForm::OnChallengesClick() {
    CurrentPage = CalendarPageEnum::Challenges;
    MoveSelector(btnChallenges);
}

void DailyChallengeCalendarUIForm::OnTrophiesClick() {
    // Stops repeated taps from being counted, so analytics gets one event per switch to this tab.
    if (CurrentPage == CalendarPageEnum::Trophies) return;
    GameContext::Analytics().OnClickTrophies();
    CurrentPage = CalendarPageEnum::Trophies;
    MoveSelector(btnTrophies);
}

// Slides the marker for 0.1 seconds and swaps the pages when it arrives. CurrentPage must be set
// before the call, because ApplyPage reads it on completion: if the other tab is tapped during the
// slide, whichever move ends shows the page chosen last. Without a selector or tab button the page
// changes at once.
void DailyChallengeCalendarUIForm::MoveSelector(Engine::Button* tab) {
    if (selector == nullptr || tab == nullptr) return ApplyPage();
    Engine::Ref<DailyChallengeCalendarUIForm> self(this);
    Engine::Tweens::Move(selector->Rect(), tab->Rect().Position(), 0.1f).SetTarget(this).OnComplete([self] {
        if (DailyChallengeCalendarUIForm* form = self.Get()) form->ApplyPage();
    });
}

// The two pages get opposite values from one flag, so exactly one is meant to be visible and
// tappable. Awake also calls this to set the first page without a slide.
void DailyChallengeCalendarUIForm::ApplyPage() {
    const bool challenges = CurrentPage == CalendarPageEnum::Challenges;
    if (txtChallenges != nullptr) txtChallenges->SetColor(challenges ? kActiveTab : kIdleTab);
    if (txtTrophies != nullptr) txtTrophies->SetColor(challenges ? kIdleTab : kActiveTab);
    HandleCg(cgChallenges, challenges);
    HandleCg(cgTrophies, !challenges);
}

// The four groups found by Awake are listed too, so a copy does not go on holding those of its
// source. A new pointer to a part of the template belongs in this list.
void DailyChallengeCalendarUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnBack);
    map.Remap(btnStart);
    map.Remap(btnUnlock);
    map.Remap(btnChallenges);
    map.Remap(btnTrophies);
    map.Remap(selector);
    map.Remap(pgChllenges);
    map.Remap(pgTrophies);
    map.Remap(txtChallenges);
    map.Remap(txtTrophies);
    map.Remap(txtDate);
    map.Remap(txtWins);
    map.Remap(txtCrown);
    map.Remap(calendarCtrl);
    map.Remap(progressBarCtrl);
    map.Remap(trophiesCtrl);
    map.Remap(cgStart);
    map.Remap(cgUnlock);
    map.Remap(cgChallenges);
    map.Remap(cgTrophies);
}

}  // namespace Tarnwick::UI::UIForms
