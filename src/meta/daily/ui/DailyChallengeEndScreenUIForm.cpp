/*
 * Plays the show that follows a won day, from a receipt stored before the screen opened.
 * OnAnimationIn reads the receipt, resets the view, picks the trophy of the month's stage, works
 * out how far this win fills it, takes the reward from the receipt and then has PlayTimeline build
 * one timed sequence. The fields prevPercent, currentPercent, reward and rewardId carry results
 * from step to step, so the steps must keep their order. Both buttons go through LeaveToCalendar,
 * and OnDisable brings the sequence to its end when the screen hides.
 */
#include "meta/daily/ui/DailyChallengeEndScreenUIForm.h"

#include <algorithm>
#include <string>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "settings/audio/AudioManager.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "settings/localization/ParText.h"
#include "ui/effects/EndScreenTimeline.h"
#include "ui/effects/ParLine.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {

using Engine::Ease;
using Engine::Tweens;
using Timeline = EndSreen::EndScreenTimeline;
using Reward = DcEndScreenRewardEnum;

// Start times in seconds from the beginning of showSq. They are absolute, so moving one does not
// shift the others; the trophy at 2.0 comes after the balance has begun to count at 1.8.
constexpr float kCoinsIn = 0.8f;
constexpr float kFlyingCoinsAt = 1.0f;
constexpr float kCounterAt = 1.8f;
constexpr float kTrophyAt = 2.0f;
// Lengths, not start times: the trophy fills from 2.0 to 3.0, and PlayTimeline places the buttons
// and the reward from that end.
constexpr float kFillTime = 1.0f;
constexpr float kGrowTime = Timeline::kGrowTime;

// A reference to the live record, so a callback that calls this late reads the balance of that
// moment.
Data::UserData& User() {
    return Manager::DataManager::I().UserData;
}

// Lets a template part that was not set pass on as a null object instead of being dereferenced.
Engine::Object* ObjectOf(Engine::Component* component) {
    return component != nullptr ? &component->GetObject() : nullptr;
}

// Without a sprite the image is switched off, so a picture from an earlier showing does not stay
// up; the next call with a sprite switches it on again.
void SetPicture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite, bool nativeSize) {
    if (image == nullptr) return;
    image->SetEnabled(sprite != nullptr);
    if (sprite == nullptr) return;
    image->SetSprite(sprite);
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

// Each stage fills from 0 to 1 on its own, and its last win carries the reward. Win 5 goes from
// 0.8 to 1.0 and gives AddPipesX2; win 6 starts the next trophy, 0 to 0.1; win 15 gives NewSkin.
// In a 30-day month win 16 goes from 0 to 1/15 and win 30 from 14/15 to 1 with NewBackground.
DailyChallengeEndScreenUIForm::TrophyFill DailyChallengeEndScreenUIForm::ComputeTrophyFill(int w,
                                                                                           int totalDays) {
    TrophyFill fill;
    const auto f = [](int n) { return static_cast<float>(n); };
    if (w >= 1 && w <= 5) {
        fill = {f(w - 1) / 5.0f, f(w) / 5.0f, w == 5 ? Reward::AddPipesX2 : Reward::NoRewards, true};
    } else if (w >= 6 && w <= 15) {
        fill = {f(w - 6) / 10.0f, f(w - 5) / 10.0f, w == 15 ? Reward::NewSkin : Reward::NoRewards, true};
    } else if (w >= 16 && w <= totalDays && totalDays > 15) {
        // The last stage is as long as the rest of the month: 13 wins for 28 days, 16 for 31. The
        // test above keeps this divisor at 1 or more.
        const float stage = f(totalDays - 15);
        fill = {f(w - 16) / stage, f(w - 15) / stage,
                w == totalDays ? Reward::NewBackground : Reward::NoRewards, true};
    }
    // Still invalid here for a count below 1 or, past win 15, above totalDays.
    return fill;
}

std::string DailyChallengeEndScreenUIForm::PercentText(float value) {
    return Timeline::PercentText(value);
}

// Copies only the fields named here, so a new template field must be added to this list and, if it
// points into the template, to RemapReferences too. The canvas is left out because Awake sets it,
// and the tweens because two forms must not drive one sequence.
DailyChallengeEndScreenUIForm::DailyChallengeEndScreenUIForm(const DailyChallengeEndScreenUIForm& other)
    : FadeUIForm(other),
      trophyCg(other.trophyCg),
      rewardsCg(other.rewardsCg),
      btnNext(other.btnNext),
      btnCollect(other.btnCollect),
      percentage(other.percentage),
      coinsText(other.coinsText),
      coinBarText(other.coinBarText),
      coins(other.coins),
      coinBar(other.coinBar),
      coinBarCoin(other.coinBarCoin),
      halo(other.halo),
      rewardNewPipeSkin(other.rewardNewPipeSkin),
      rewardCoins(other.rewardCoins),
      rewardAddPipeX2(other.rewardAddPipeX2),
      rewardNewBackgournd(other.rewardNewBackgournd),
      imgRwdSkin(other.imgRwdSkin),
      imgRwdBackground(other.imgRwdBackground),
      darkCanvas(other.darkCanvas),
      trophy(other.trophy),
      trophyGhost(other.trophyGhost),
      txtProgress(other.txtProgress),
      sBronze(other.sBronze),
      sSilver(other.sSilver),
      sGolden(other.sGolden),
      txtNext(other.txtNext),
      txtRwdCoins(other.txtRwdCoins) {}

// Turns the pointers copied from the template into those of the clone's own parts. The three
// trophy sprites are shared pictures, not parts of the tree, and so are not in the list.
void DailyChallengeEndScreenUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(trophyCg);
    map.Remap(rewardsCg);
    map.Remap(btnNext);
    map.Remap(btnCollect);
    map.Remap(percentage);
    map.Remap(coinsText);
    map.Remap(coinBarText);
    map.Remap(coins);
    map.Remap(coinBar);
    map.Remap(coinBarCoin);
    map.Remap(halo);
    map.Remap(rewardNewPipeSkin);
    map.Remap(rewardCoins);
    map.Remap(rewardAddPipeX2);
    map.Remap(rewardNewBackgournd);
    map.Remap(imgRwdSkin);
    map.Remap(imgRwdBackground);
    map.Remap(darkCanvas);
    map.Remap(trophy);
    map.Remap(trophyGhost);
    map.Remap(txtProgress);
    map.Remap(txtNext);
    map.Remap(txtRwdCoins);
}

void DailyChallengeEndScreenUIForm::Awake() {
    FadeUIForm::Awake();
    canvas = Canvas;
    // A missing part is only logged; the code that uses it tests the pointer and leaves that piece
    // of the show out.
    const std::pair<const char*, const void*> parts[] = {
        {"btnNext", btnNext},       {"btnCollect", btnCollect},   {"trophy", trophy},
        {"percentage", percentage}, {"coinBarText", coinBarText},
    };
    for (const auto& [name, part] : parts)
        if (part == nullptr)
            Engine::Log::Warning("DailyChallengeEndScreenUIForm: the template has no {}", name);
    // Gives the dark canvas a sorting order of its own, which OnAnimationIn then keeps two below
    // this screen's.
    if (darkCanvas != nullptr) darkCanvas->SetOverrideSorting(true);
    // The listeners hold a Ref and test it at each click, so they do not rely on the form still
    // being there.
    Engine::Ref<DailyChallengeEndScreenUIForm> self(this);
    if (btnNext != nullptr)
        btnNext->onClick.AddListener([self] {
            if (DailyChallengeEndScreenUIForm* form = self.Get()) form->OnNextClick();
        });
    if (btnCollect != nullptr)
        btnCollect->onClick.AddListener([self] {
            if (DailyChallengeEndScreenUIForm* form = self.Get()) form->OnCollectClick();
        });
}

void DailyChallengeEndScreenUIForm::OnAnimationIn() {
    // Before the fade starts: the picture behind is taken with this screen still invisible.
    Timeline::FrostBehind(darkCanvas, CanvasGroup);
    FadeUIForm::OnAnimationIn();
    const auto& daily = Manager::DataManager::I().DailyChallengeData;
    // The win, its coins and its trophy's reward were stored before this screen opened; it shows what
    // the receipt says, and a second showing pays nothing more.
    const Data::WinReceipt& win = Manager::DataManager::I().LastWin;
    // The last receipt may belong to another kind of win. Then the month's current wins set the
    // trophy, the balance does not count up and no reward is shown.
    const bool paid = win.kind == Data::WinReceipt::Kind::DailyChallenge;
    const int w = paid ? win.monthWins : (daily.ThisMonth != nullptr ? daily.ThisMonth->Wins : 0);

    if (txtNext != nullptr) txtNext->SetKey("next");
    const int order = canvas != nullptr ? canvas->SortingOrder() : SortOrder;
    // Only raises the flag: if fireworks from before are still marked as running, a refused start
    // must not make StopFireworks skip them.
    if (Timeline::PlayFireworks(order)) fireworksOn_ = true;
    if (darkCanvas != nullptr) darkCanvas->SetSortingOrder(order - 2);
    Manager::AudioManager::I().PlaySe(Utility::AudioClipEnum::sfx_victory_1);

    // Has to come before the texts below, since it writes the current balance into the coin bar.
    // The win is already in that balance, so the bar is then set back to coinsBefore for the
    // counter to start from.
    ResetView();
    if (Engine::Object* safe = GetObject().Find("Safe")) {
        const int pours = paid ? win.pours : -1;
        const int par = paid ? win.par : -1;
        UI::UIComponents::ParLine::Of(*safe, UI::UIComponents::ParLine::UnderTitle)
            .ShowFor(pours, par, Utility::PoursParText(pours, par),
                     Manager::LocalizationManager::I().IsRightToLeft());
    }
    reward = Reward::NoRewards;
    ShowReward(Reward::NoRewards);
    ChangeTrophy(w);
    if (txtProgress != nullptr) {
        const auto* month = daily.ThisMonth;
        // 31 stands in for the month's length when there is no month record, which gives the last
        // stage a need of 16.
        const StageProgress stage = ProgressOf(w, month != nullptr ? month->TotalDays : 31);
        txtProgress->SetKey(stage.key, {std::to_string(stage.have), std::to_string(stage.need)});
    }
    coinsToAdd = kCoinsPerWin;
    if (coinBarText != nullptr) coinBarText->SetText(std::to_string(paid ? win.coinsBefore : User().coins));
    Engine::Tween counter = paid ? CountCoins(win.coinsBefore, win.coinsAfter) : Engine::Tween{};
    // This also sets reward from the win count alone, so it must run before the receipt's value
    // replaces it. With a count of 5 it says AddPipesX2, yet a receipt without a reward turns that
    // back to NoRewards.
    HandleTrophyPercentage(w);
    // Only a reward the win granted shows (a replayed won day completes no trophy).
    reward = paid ? static_cast<Reward>(win.dailyReward) : Reward::NoRewards;
    rewardId = paid ? win.rewardId : -1;
    // Needed before PlayTimeline, which reveals the reward group as it was filled here.
    if (reward != Reward::NoRewards) HandleRewards();
    PlayTimeline();
    // Inserted after PlayTimeline because that call drops the old sequence and creates a new one.
    // The counter is empty, and skipped, when the win was not paid.
    if (counter) showSq.Insert(kCounterAt, counter);
}

// Everything the timeline grows starts at scale 0, which also takes back what an earlier showing
// left visible. The halo's turn is set back to zero as well.
void DailyChallengeEndScreenUIForm::ResetView() {
    for (Engine::Object* part : {halo, coins, coinBar, ObjectOf(rewardsCg), ObjectOf(trophyCg),
                                 ObjectOf(btnNext), ObjectOf(btnCollect)})
        Timeline::SetScale(part, 0.0f);
    Timeline::SetScale(percentage, 1.0f);
    if (halo != nullptr) halo->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (coinBarText != nullptr) coinBarText->SetText(std::to_string(User().coins));
    if (coinsText != nullptr) coinsText->SetText("0");
}

void DailyChallengeEndScreenUIForm::ChangeTrophy(int w) {
    // The win that completes a trophy still shows that trophy: 5 is bronze and 6 the first silver,
    // 15 is silver and 16 the first gold.
    const auto& sprite = w <= 5 ? sBronze : (w <= 15 ? sSilver : sGolden);
    if (!sprite) return;
    if (trophy != nullptr) trophy->SetSprite(sprite);
    if (trophyGhost != nullptr) trophyGhost->SetSprite(sprite);
}

// Uses the same stage limits as ComputeTrophyFill, so the text and the fill agree: win 8 reads 3
// of 10, and win 20 of a 30-day month 5 of 15. Unlike the fill it accepts 0 wins, as 0 of 5, and
// the need never falls below 1.
DailyChallengeEndScreenUIForm::StageProgress DailyChallengeEndScreenUIForm::ProgressOf(int w, int totalDays) {
    if (w <= 5) return {w, 5, "dc_progress_bronze"};
    if (w <= 15) return {w - 5, 10, "dc_progress_silver"};
    return {w - 15, std::max(totalDays - 15, 1), "dc_progress_gold"};
}

void DailyChallengeEndScreenUIForm::HandleTrophyPercentage(int w) {
    const auto& daily = Manager::DataManager::I().DailyChallengeData;
    // With no month record the length is 0. The first two stages do not use it and still work; a
    // win past 15 is then reported as invalid.
    const int totalDays = daily.ThisMonth != nullptr ? daily.ThisMonth->TotalDays : 0;
    const TrophyFill fill = ComputeTrophyFill(w, totalDays);
    if (!fill.valid) {
        Engine::Log::Warning("DailyChallengeEndScreenUIForm: win {} of a {}-day month; the fill stays", w,
                             totalDays);
        // Leaves prevPercent, currentPercent and reward untouched, so the timeline plays with the
        // fill these fields already held.
        return;
    }
    prevPercent = fill.prev;
    currentPercent = fill.current;
    reward = fill.reward;
}

// Takes the reward and rewardId set from the receipt. AddPipesX2 has nothing to prepare and goes
// through the default case straight to its card.
void DailyChallengeEndScreenUIForm::HandleRewards() {
    // Granted with the win; here the board, the background and the reward card take it up.
    switch (reward) {
        case Reward::NewBackground:
            Play().ChangeBackground(rewardId);
            SetPicture(imgRwdBackground, Play().BackgroundSprite(rewardId), false);
            break;
        case Reward::NewSkin:
            Play().SetPipeStandard(rewardId);
            // The skin's picture takes the size of its sprite; the background above keeps the size
            // set in the template.
            SetPicture(imgRwdSkin, Play().PipeCoverSprite(rewardId), true);
            break;
        case Reward::CoinsX1000:
            if (txtRwdCoins != nullptr) txtRwdCoins->SetText("x1000");
            break;
        case Reward::CoinsX500:
            if (txtRwdCoins != nullptr) txtRwdCoins->SetText("x500");
            break;
        default:
            break;
    }
    ShowReward(reward);
}

// Counts on the label alone and holds it by Ref, not the form. The end writes the live balance
// instead of the value of to, so the bar is right even if coins changed while it counted.
Engine::Tween DailyChallengeEndScreenUIForm::CountCoins(int from, int to) {
    Engine::Ref<Engine::Text> label(coinBarText);
    return Tweens::Int(from, to, 1.0f,
                       [label](int value) {
                           if (Engine::Text* text = label.Get()) text->SetText(std::to_string(value));
                       })
        .OnComplete([label] {
            if (Engine::Text* text = label.Get()) text->SetText(std::to_string(User().coins));
        });
}

// Sets every group, on or off, so at most one card is visible and NoRewards hides all four. The
// two coin amounts share a card. An opaque card still stays unseen until the timeline grows
// rewardsCg from 0.
void DailyChallengeEndScreenUIForm::ShowReward(DcEndScreenRewardEnum which) {
    const std::pair<Engine::CanvasGroup*, bool> pictures[] = {
        {rewardAddPipeX2, which == Reward::AddPipesX2},
        {rewardCoins, which == Reward::CoinsX500 || which == Reward::CoinsX1000},
        {rewardNewPipeSkin, which == Reward::NewSkin},
        {rewardNewBackgournd, which == Reward::NewBackground},
    };
    for (auto [group, on] : pictures)
        if (group != nullptr) group->SetAlpha(on ? 1.0f : 0.0f);
}

// Ends what is left of an earlier showing without completing it, then builds the new sequence from
// the fields set before.
void DailyChallengeEndScreenUIForm::PlayTimeline() {
    showSq.Kill();
    haloTween.Kill();
    Engine::Ref<DailyChallengeEndScreenUIForm> self(this);
    const float from = prevPercent;
    const float to = currentPercent;
    const bool rewarded = reward != Reward::NoRewards;

    showSq = Engine::Sequence::Create();
    showSq.SetTarget(this);
    // The coins won pop up, count to 25 and make way; the balance bar comes in beside them.
    Timeline::InsertCoinsWon(showSq, kCoinsIn, coins, coinsText, coinsToAdd, coinBar);
    showSq.InsertCallback(kFlyingCoinsAt, [self] {
        DailyChallengeEndScreenUIForm* form = self.Get();
        // A screen closed early completes its timeline at once: no coins fly from a hidden screen.
        if (form == nullptr || !form->IsOnShow) return;
        form->Play().GenerateCoins(form->coinsToAdd, form->Rect().Position(),
                                   form->coinBarCoin != nullptr ? &form->coinBarCoin->Rect() : nullptr);
    });

    // The trophy and its fill.
    showSq.Insert(kTrophyAt, Timeline::GrowTo(ObjectOf(trophyCg), 1.0f, kGrowTime, Ease::OutBack));
    showSq.Insert(kTrophyAt, Timeline::GrowTo(halo, 1.0f, kGrowTime, Ease::OutBack));
    if (percentage != nullptr) {
        Engine::Ref<Engine::Text> label(percentage);
        // Written at once, like the trophy's fill below, so both already stand at the old share
        // when the trophy grows in at 2.0.
        label->SetText(PercentText(from));
        showSq.Insert(kTrophyAt, Tweens::Float(from, to, kFillTime, [label](float value) {
                          if (Engine::Text* text = label.Get()) text->SetText(PercentText(value));
                      }));
    }
    if (trophy != nullptr) {
        trophy->SetFillAmount(from);
        showSq.Insert(kTrophyAt, Tweens::Fill(*trophy, to, kFillTime));
    } else {
        // An empty tween takes the place of the fill, so the sequence keeps this second when the
        // trophy is missing.
        showSq.Insert(kTrophyAt, Tweens::Float(0.0f, 1.0f, kFillTime, [](float) {}));
    }
    // The fill ends at 3.0. With a reward the trophy shrinks from 3.3 to 3.6, and the card and
    // btnCollect grow in at 3.8; without one btnNext appears at 3.0.
    const float filled = kTrophyAt + kFillTime;
    if (rewarded) {
        // The trophy makes way for what it gave.
        showSq.Insert(filled + 0.3f, ObjectOf(trophyCg) != nullptr
                                         ? Tweens::Scale(trophyCg->Rect(), 0.0f, 0.3f).SetEase(Ease::InBack)
                                         : Tweens::Float(0.0f, 1.0f, 0.3f, [](float) {}));
        showSq.Insert(filled + 0.8f, Timeline::GrowTo(ObjectOf(rewardsCg), 1.0f, 0.3f, Ease::OutBack));
        showSq.Insert(filled + 0.8f, Timeline::GrowTo(ObjectOf(btnCollect), 1.0f, 0.3f, Ease::OutBack));
    } else {
        showSq.Insert(filled, Timeline::GrowTo(ObjectOf(btnNext), 1.0f, kGrowTime, Ease::OutBack));
    }

    // Kept apart from showSq, because hiding the screen completes the sequence but merely stops
    // the turning.
    haloTween = Timeline::SpinHalo(halo);
}

// This button grows in only when the win gave no reward, so the skin guide is offered only after
// such a win.
void DailyChallengeEndScreenUIForm::OnNextClick() {
    LeaveToCalendar(true);
}

void DailyChallengeEndScreenUIForm::OnCollectClick() {
    LeaveToCalendar(false);
}

// Order matters: the advert is asked for first, this screen closes next, and the calendar opens
// after that, so the close cannot hit the calendar.
void DailyChallengeEndScreenUIForm::LeaveToCalendar(bool offerGuide) {
    // A second tap as the screen fades must not show a second advert.
    if (!IsOnShow) return;
    GameContext::Ads().ShowInterstitial(Manager::InterAdWhere::daily_end);
    StopFireworks();
    Manager::UIManager& manager = Manager::UIManager::I();
    // CloseCurrentForm acts on whichever form is current, so it is used only when that is this
    // one; otherwise the form hides itself.
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
    // Passes the same IDailyPlay on with the showing, where the calendar's own Play() picks it up.
    manager.ShowUIForm("DailyChallengeCalendarUIForm", UIFormTypeEnum::Default, UIRootEnum::SafeArea,
                       Play().AsShowing());
    // Shown after the calendar so that the guide pops up over it.
    if (offerGuide && Play().CanShowGuide())
        manager.ShowUIForm("SkinGuideUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea);
}

// The flag makes repeated calls harmless: LeaveToCalendar stops the fireworks and OnDisable may
// ask again, but only the first call goes through.
void DailyChallengeEndScreenUIForm::StopFireworks() {
    if (!fireworksOn_) return;
    fireworksOn_ = false;
    Timeline::StopFireworks();
}

void DailyChallengeEndScreenUIForm::OnDisable() {
    FadeUIForm::OnDisable();
    // Covers a screen that is hidden in some other way than by its two buttons.
    StopFireworks();
    // A hidden screen ends its show at once (the counter shows the balance) and stops the halo.
    showSq.Kill(true);
    haloTween.Kill();
}

}  // namespace Tarnwick::UI::UIForms
