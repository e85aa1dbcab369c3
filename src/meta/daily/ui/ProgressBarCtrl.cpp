/*
 * Draws the month's wins as a growing bar with three reward marks along it. Init writes the labels
 * and lays everything out, UpdateProgress resizes the bar and opens or closes the marks, and a tap
 * goes through ShowInfo to RewardInfo and on to the pop-up. Wins and days are read from
 * DataManager at each call and not kept, so both methods must run again when the month changes.
 */
#include "meta/daily/ui/ProgressBarCtrl.h"

#include <any>
#include <string>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "meta/daily/ui/IDailyPlay.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {

constexpr int kBronzeWins = Data::DailyChallengeData::kBronzeWins;
constexpr int kSilverWins = Data::DailyChallengeData::kSilverWins;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1.0f};

const Data::DCMonthData* Month() {
    return Manager::DataManager::I().DailyChallengeData.ThisMonth;
}

// A missing month or a length of 0 counts as 30 days, which also keeps PlaceMark from dividing by
// zero.
int TotalDays() {
    const Data::DCMonthData* month = Month();
    return month != nullptr && month->TotalDays > 0 ? month->TotalDays : 30;
}

// Sets both states in full, so a mark reached last month opens again when the new month's wins are
// below it.
void SetMark(Engine::Image* img, Engine::CanvasGroup* reachedCg, Engine::Button* btn, bool reached) {
    if (img != nullptr) img->SetColor(reached ? kGrey : kWhite);
    if (reachedCg != nullptr) reachedCg->SetAlpha(reached ? 1.0f : 0.0f);
    if (btn != nullptr) btn->SetInteractable(!reached);
}

// Puts a mark over the bar where the month's wins reach req, measured from the bar's start edge.
void PlaceMark(Engine::Button* btn, int req, bool rightToLeft) {
    if (btn == nullptr) return;
    const float side = rightToLeft ? 1.0f : 0.0f;
    // Half the base width plus the req share of the full width: 5 wins of 30 days give 20 + 634 *
    // 5 / 30, about 125.7. A bar filled to that share is about 145.7 wide, so the mark sits 20
    // short of its end.
    const float x = ProgressBarCtrl::kBaseWidth / 2.0f +
                    ProgressBarCtrl::kFullWidth * static_cast<float>(req) / static_cast<float>(TotalDays());
    Engine::RectTransform& rect = btn->Rect();
    rect.SetAnchorMin({side, 0.5f});
    rect.SetAnchorMax({side, 0.5f});
    rect.SetAnchoredPosition({rightToLeft ? -x : x, rect.AnchoredPosition().y});
}

}  // namespace

void ProgressBarCtrl::Awake() {
    Engine::Ref<ProgressBarCtrl> self(this);
    const std::pair<Engine::Button*, int> marks[] = {{btnB, 0}, {btnS, 1}, {btnG, 2}};
    for (auto [btn, mark] : marks)
        if (btn != nullptr)
            btn->onClick.AddListener([self, mark = mark] {
                if (ProgressBarCtrl* ctrl = self.Get()) ctrl->ShowInfo(mark);
            });
}

void ProgressBarCtrl::Init() {
    if (txtB != nullptr) txtB->SetKey("wins", {std::to_string(kBronzeWins)});
    if (txtS != nullptr) txtS->SetKey("wins", {std::to_string(kSilverWins)});
    if (txtG != nullptr) txtG->SetKey("wins", {std::to_string(TotalDays())});
    ApplyReadingDirection();
}

void ProgressBarCtrl::ApplyReadingDirection() {
    // Right-to-left readers see the month fill from the right.
    const bool rtl = Manager::LocalizationManager::I().IsRightToLeft();
    if (bar != nullptr) {
        const glm::vec2 side{rtl ? 1.0f : 0.0f, 0.5f};
        bar->Rect().SetAnchorMin(side);
        bar->Rect().SetAnchorMax(side);
        // The pivot sits on the same edge as the anchors, so the width tween in UpdateProgress
        // grows the bar away from that edge instead of both ways from its middle.
        bar->Rect().SetPivot(side);
        bar->Rect().SetAnchoredPosition({0.0f, 0.0f});
    }
    PlaceMark(btnB, kBronzeWins, rtl);
    PlaceMark(btnS, kSilverWins, rtl);
    PlaceMark(btnG, TotalDays(), rtl);
}

void ProgressBarCtrl::UpdateProgress() {
    const Data::DCMonthData* month = Month();
    const int w = month != nullptr ? month->Wins : 0;
    const float p = month != nullptr ? month->Percent() : 0.0f;
    if (bar != nullptr) {
        // The width never goes down to 0 with the wins, so an empty month hides the bar rather
        // than showing a 40-wide stub. A Percent of 0.5 gives 634 * 0.5 + 40 = 357.
        bar->SetActive(w > 0);
        Engine::Tweens::Size(bar->Rect(), {p * kFullWidth + kBaseWidth, kHeight}, 0.2f).SetTarget(this);
    }
    SetMark(imgB, cgB, btnB, w >= kBronzeWins);
    SetMark(imgS, cgS, btnS, w >= kSilverWins);
    SetMark(imgG, cgG, btnG, p >= 1.0f);
}

DailyRwdInfo ProgressBarCtrl::RewardInfo(int mark, const Daily::IDailyPlay& play) {
    switch (mark) {
        case 0:
            return {play.NewInterface() ? RwdType::AddPipe1 : RwdType::AddPipe2, kBronzeWins, 2};
        case 1:
            // The drawn id is only compared with -1 and then dropped, so the pop-up promises a
            // skin but not which one; with every skin owned it shows 500 coins instead.
            if (play.RandomLockedPipeSkin() == -1) return {RwdType::Coins, kSilverWins, 500};
            return {RwdType::PipeTheme, kSilverWins, 1};
        default:
            if (play.RandomLockedBackground() == -1) return {RwdType::Coins, TotalDays(), 1000};
            return {RwdType::Background, TotalDays(), 1};
    }
}

void ProgressBarCtrl::ShowInfo(int mark) {
    // The bar lies on the calendar, which was handed the play.
    Daily::IDailyPlay* none = nullptr;
    auto* calendar = GetComponentInParent<DailyChallengeCalendarUIForm>();
    const Daily::IDailyPlay& play =
        calendar != nullptr ? calendar->Play() : Daily::IDailyPlay::Handed({}, none);
    // The any must hold a DailyRwdInfo by value: the pop-up casts to exactly that type and shows a
    // default reward for anything else.
    Manager::UIManager::I().ShowUIForm("DailyChallengeTrophyInfoUIForm", UIFormTypeEnum::PopUp,
                                       UIRootEnum::SafeArea, std::any(RewardInfo(mark, play)));
}

void ProgressBarCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(bar);
    map.Remap(txtB);
    map.Remap(txtS);
    map.Remap(txtG);
    map.Remap(cgB);
    map.Remap(cgS);
    map.Remap(cgG);
    map.Remap(imgB);
    map.Remap(imgS);
    map.Remap(imgG);
    map.Remap(btnB);
    map.Remap(btnS);
    map.Remap(btnG);
}

}  // namespace Tarnwick::UI::UIForms
