/*
 * Runs the screen shown after a won level, from the first fade to the rank climb that follows.
 * Each showing resets the parts, reads the stored win receipt, settles which gift is waiting if
 * the bar is full, and then builds one sequence, showSq, that plays the coins, the bar and the
 * buttons in turn. The win itself is already paid, so only the gift changes the player's data
 * here: it is drawn early into giftReward, shown as a preview, and paid out once the advert's
 * reward arrives. Next closes the screen, and OnDisable ends whatever is still moving.
 */
#include "board/end/EndScreenUIForm.h"

#include <algorithm>
#include <string>

#include "board/end/GiftCtrl.h"
#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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
using Tarnwick::Utility::AudioClipEnum;

// Moments are in seconds from the start of showSq. kFullAt has to stay at kGiftAt plus
// kGiftFillTime (2.0 + 1.0 = 3.0), or the box would open before or after its bar is full.
constexpr float kCoinsIn = 0.8f;
constexpr float kFlyingCoinsAt = 1.0f;
constexpr float kCounterAt = 1.8f;
constexpr float kGiftAt = 2.0f;
constexpr float kGiftFillTime = 1.0f;
constexpr float kFullAt = 3.0f;
constexpr float kGrowTime = Timeline::kGrowTime;
// The reward waiting in a full gift: this big, and this far above the card's own place.
constexpr float kPreviewScale = 0.55f;
// The card rests at 110 above its home and bobs up by kPreviewBob, so it swings between 110 and
// 120.
constexpr float kPreviewLift = 110.0f;
constexpr float kPreviewBob = 10.0f;

// Gives the live record by reference, so a write such as User().undo += 5 changes the player's
// data itself.
Data::UserData& User() {
    return Manager::DataManager::I().UserData;
}

// Alpha alone would leave an unseen group catching taps, so raycasts and interaction are switched
// with it. The two button groups depend on this, as one of them is hidden at a time.
void ShowGroup(Engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(on);
    group->SetInteractable(on);
}

void PlaySound(AudioClipEnum clip) {
    Manager::AudioManager::I().PlaySe(clip);
}

}  // namespace

// Carries over the template's part references and the cards' home, but not the state of a showing:
// tweens, the waiting reward and the percentages start fresh in the copy. The references still
// point at the template's own parts until RemapReferences runs. A new part field needs a line in
// both places.
EndScreenUIForm::EndScreenUIForm(const EndScreenUIForm& other)
    : FadeUIForm(other),
      cgCase1(other.cgCase1),
      cgCase2(other.cgCase2),
      btnNext1(other.btnNext1),
      btnCollect2(other.btnCollect2),
      btnNext2(other.btnNext2),
      txtPercentage(other.txtPercentage),
      txtCoins(other.txtCoins),
      coins(other.coins),
      giftCtrl(other.giftCtrl),
      halo(other.halo),
      cgGiftClose(other.cgGiftClose),
      giftOpen(other.giftOpen),
      cgRewards(other.cgRewards),
      rewardNewPipeSkin(other.rewardNewPipeSkin),
      rewardUndoX5(other.rewardUndoX5),
      rewardAddPipeX2(other.rewardAddPipeX2),
      imgRwdNewPipeSkin(other.imgRwdNewPipeSkin),
      collectPopCurve(other.collectPopCurve),
      coinBarText(other.coinBarText),
      coinBar(other.coinBar),
      coinBarCoin(other.coinBarCoin),
      darkCanvas(other.darkCanvas),
      txtNext(other.txtNext),
      rewardsHome(other.rewardsHome) {}

// Swaps each reference for the matching part of the copied tree. rewardsHome is a plain position
// and canvas is taken again in Awake, so neither appears here.
void EndScreenUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(cgCase1);
    map.Remap(cgCase2);
    map.Remap(btnNext1);
    map.Remap(btnCollect2);
    map.Remap(btnNext2);
    map.Remap(txtPercentage);
    map.Remap(txtCoins);
    map.Remap(coins);
    map.Remap(giftCtrl);
    map.Remap(halo);
    map.Remap(cgGiftClose);
    map.Remap(giftOpen);
    map.Remap(cgRewards);
    map.Remap(rewardNewPipeSkin);
    map.Remap(rewardUndoX5);
    map.Remap(rewardAddPipeX2);
    map.Remap(imgRwdNewPipeSkin);
    map.Remap(coinBarText);
    map.Remap(coinBar);
    map.Remap(coinBarCoin);
    map.Remap(darkCanvas);
    map.Remap(txtNext);
}

void EndScreenUIForm::Awake() {
    FadeUIForm::Awake();
    canvas = Canvas;
    // Parts a damaged template lost are named once; the screen still pays and moves on without them.
    const std::pair<const char*, const void*> parts[] = {
        {"cgCase1", cgCase1},
        {"cgCase2", cgCase2},
        {"btnNext1", btnNext1},
        {"btnCollect2", btnCollect2},
        {"btnNext2", btnNext2},
        {"giftCtrl", giftCtrl},
        {"txtPercentage", txtPercentage},
        {"coinBarText", coinBarText},
        {"giftOpen", giftOpen},
    };
    for (const auto& [name, part] : parts)
        if (part == nullptr) Engine::Log::Warning("EndScreenUIForm: the template has no {}", name);
    // Lets the dark layer hold a sorting order of its own, which OnAnimationIn sets on each
    // showing.
    if (darkCanvas != nullptr) darkCanvas->SetOverrideSorting(true);
    // Taken here, before any tween has moved the cards. ResetView and OnGiftAdRewarded put them
    // back to this spot, and the preview's lift is measured from it.
    if (cgRewards != nullptr) rewardsHome = cgRewards->Rect().LocalPosition();
    // The button callbacks hold a Ref and test it on each call, so one that outlives the form does
    // nothing.
    Engine::Ref<EndScreenUIForm> self(this);
    auto next = [self] {
        if (EndScreenUIForm* form = self.Get()) form->OnNextClicked();
    };
    if (btnNext1 != nullptr) btnNext1->onClick.AddListener(next);
    if (btnNext2 != nullptr) btnNext2->onClick.AddListener(next);
    if (btnCollect2 != nullptr)
        btnCollect2->onClick.AddListener([self] {
            if (EndScreenUIForm* form = self.Get()) form->OnCollectClicked();
        });
}

void EndScreenUIForm::OnAnimationIn() {
    // A right-to-left reader gets the coins' icon on the right and a gift bar that fills leftwards.
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    // Before the fade starts: the picture behind is taken with this screen still invisible.
    Timeline::FrostBehind(darkCanvas, CanvasGroup);
    FadeUIForm::OnAnimationIn();
    if (txtNext != nullptr) txtNext->SetKey("next");

    const int order = canvas != nullptr ? canvas->SortingOrder() : SortOrder;
    if (Timeline::PlayFireworks(order)) fireworksOn = true;
    // Two below the screen itself: with the screen at 10 the dark layer sits at 8, which leaves 9
    // free between them.
    if (darkCanvas != nullptr) darkCanvas->SetSortingOrder(order - 2);
    PlaySound(AudioClipEnum::sfx_victory_1);

    // The win was paid and stored before this screen opened; it counts in what the receipt says, and a
    // second showing of the same win pays nothing more.
    const Data::WinReceipt& win = Manager::DataManager::I().LastWin;
    // With any other kind of receipt there is no win to show: the counter stays on the present
    // balance and the par line gets -1 for both numbers.
    const bool paid = win.kind == Data::WinReceipt::Kind::Level;
    ResetView();
    if (Engine::Object* safe = GetObject().Find("Safe")) {
        const int pours = paid ? win.pours : -1;
        const int par = paid ? win.par : -1;
        UI::UIComponents::ParLine::Of(*safe, UI::UIComponents::ParLine::UnderTitle)
            .ShowFor(pours, par, Utility::PoursParText(pours, par),
                     Manager::LocalizationManager::I().IsRightToLeft());
    }
    // Has to follow ResetView, which writes the present balance, and that already includes the
    // win. With coinsBefore 100 and coinsAfter 125 the label goes back to 100 here and counts up
    // to 125 later.
    if (coinBarText != nullptr) coinBarText->SetText(std::to_string(paid ? win.coinsBefore : User().coins));
    reward = EndScreenRewardEnum::NoRewards;
    ShowReward(EndScreenRewardEnum::NoRewards);
    coinsToAdd = kCoinsPerWin;
    Engine::Tween counter = paid ? CountCoins(win.coinsBefore, win.coinsAfter) : Engine::Tween{};
    // A gift opened since the win (a later showing) shows the bar as it stands.
    const bool giftAsWon = paid && User().giftPercent == win.giftAfter;
    // With giftBefore 0.4, giftAfter 0.6 and the stored value still 0.6, the bar fills from 0.4 to
    // 0.6. Once the gift has been opened the stored value no longer matches, so both ends are the
    // stored value and the bar stands still.
    prevPercent = giftAsWon ? win.giftBefore : User().giftPercent;
    currentPercent = User().giftPercent;
    HandleButtonCase();
    // giftFull was set by HandleButtonCase just above. The draw must come before PlayTimeline,
    // whose preview shows the card, and a reward still good from an earlier showing is kept so
    // that the player does not see it change.
    if (giftFull && !GiftRewardStillGood()) DrawGiftReward();
    PlayTimeline();
    // The counter belongs to the timeline: it waits for its moment there.
    if (counter) showSq.Insert(kCounterAt, counter);
}

// Puts the parts back to how they look before the timeline starts: what grows in goes to scale 0,
// while the collect button returns to 1 because its pulse may have stopped midway.
void EndScreenUIForm::ResetView() {
    if (coinBarText != nullptr) coinBarText->SetText(std::to_string(User().coins));
    if (txtCoins != nullptr) txtCoins->SetText("0");
    Timeline::SetScale(txtPercentage, 1.0f);
    Timeline::SetScale(giftCtrl, 0.0f);
    Timeline::SetScale(coins, 0.0f);
    Timeline::SetScale(cgCase1, 0.0f);
    Timeline::SetScale(cgCase2, 0.0f);
    Timeline::SetScale(coinBar, 0.0f);
    Timeline::SetScale(btnCollect2, 1.0f);
    if (cgGiftClose != nullptr) cgGiftClose->SetAlpha(1.0f);
    if (giftOpen != nullptr) {
        // The last opening left the box shrunk away.
        giftOpen->GetObject().SetActive(false);
        giftOpen->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
        giftOpen->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // The bob is an endless loop on the same card, so it must stop before the position is restored
    // or it would move the card off again.
    previewTween.Kill();
    Timeline::SetScale(cgRewards, 0.0f);
    if (cgRewards != nullptr) cgRewards->Rect().SetLocalPosition(rewardsHome);
    if (halo != nullptr) halo->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// Picks the button group from the stored bar and refreshes giftFull, which OnNextClicked and
// OnGiftAdRewarded rely on. It must therefore be called again whenever giftPercent changes. The
// chosen group is still at scale 0 after ResetView and comes into sight when it is grown.
void EndScreenUIForm::HandleButtonCase() {
    giftFull = User().giftPercent >= 1.0f;
    ShowGroup(cgCase1, !giftFull);
    ShowGroup(cgCase2, giftFull);
}

std::string EndScreenUIForm::PercentText(float value) {
    return Timeline::PercentText(value);
}

Engine::Tween EndScreenUIForm::CountCoins(int from, int to) {
    Engine::Ref<Engine::Text> label(coinBarText);
    return Tweens::Int(from, to, 1.0f,
                       [label](int value) {
                           if (Engine::Text* text = label.Get()) text->SetText(std::to_string(value));
                       })
        .OnComplete([label] {
            if (Engine::Text* text = label.Get()) text->SetText(std::to_string(User().coins));
        });
}

// Builds the whole show anew from prevPercent and currentPercent, which the caller must have set.
// Earlier tweens are killed first so that two showings do not drive the same parts. The
// percentages are copied into locals, so the callbacks keep the values this showing began with.
void EndScreenUIForm::PlayTimeline() {
    showSq.Kill();
    haloTween.Kill();
    collectPopTween.Kill();
    Engine::Ref<EndScreenUIForm> self(this);
    const float from = prevPercent;
    const float to = currentPercent;
    const bool full = to >= 1.0f;

    showSq = Engine::Sequence::Create();
    showSq.SetTarget(this);
    // The coins won: the group pops up, counts to 25, and makes way.
    Timeline::InsertCoinsWon(showSq, kCoinsIn, coins, txtCoins, coinsToAdd, coinBar);
    showSq.InsertCallback(kFlyingCoinsAt, [self] {
        EndScreenUIForm* form = self.Get();
        // A screen closed early completes its timeline at once: no coins fly from a hidden screen.
        if (form == nullptr || !form->IsOnShow) return;
        // The coins take off from the undo card's place, or from the form's own position if that
        // card is absent.
        const glm::vec3 fromPos =
            form->rewardUndoX5 != nullptr ? form->rewardUndoX5->Rect().Position() : form->Rect().Position();
        form->Play().GenerateCoins(form->coinsToAdd, fromPos,
                                   form->coinBarCoin != nullptr ? &form->coinBarCoin->Rect() : nullptr);
    });

    // The gift and its bar.
    showSq.Insert(kGiftAt, Timeline::GrowTo(giftCtrl != nullptr ? &giftCtrl->GetObject() : nullptr, 1.0f,
                                            kGrowTime, Ease::OutBack));
    if (txtPercentage != nullptr) {
        Engine::Ref<Engine::Text> label(txtPercentage);
        // Written at once, so the label already shows the starting percentage while it waits two
        // seconds for its tween.
        label->SetText(PercentText(from));
        showSq.Insert(kGiftAt, Tweens::Float(from, to, kGiftFillTime, [label](float value) {
                          if (Engine::Text* text = label.Get()) text->SetText(PercentText(value));
                      }));
    }
    Engine::Tween fill =
        giftCtrl != nullptr ? giftCtrl->ChangePercent(from, to, kGiftFillTime) : Engine::Tween{};
    // Without a bar to fill, a tween that does nothing takes up the same second.
    showSq.Insert(kGiftAt, fill ? fill : Tweens::Float(0.0f, 1.0f, kGiftFillTime, [](float) {}));
    // A full bar opens the box at once and shows what is inside; the "100%" stays on the bar.
    showSq.InsertCallback(kFullAt, [self, full] {
        EndScreenUIForm* form = self.Get();
        if (form == nullptr || !full) return;
        if (form->cgGiftClose != nullptr) form->cgGiftClose->SetAlpha(0.0f);
        if (form->giftOpen != nullptr) form->giftOpen->GetObject().SetActive(true);
    });
    if (full) InsertGiftPreview();

    // The buttons that fit the bar.
    if (full)
        showSq.Insert(kFullAt, Timeline::GrowTo(cgCase2 != nullptr ? &cgCase2->GetObject() : nullptr, 1.0f,
                                                kGrowTime, Ease::OutBack));
    else
        showSq.Insert(kGiftAt, Timeline::GrowTo(cgCase1 != nullptr ? &cgCase1->GetObject() : nullptr, 1.0f,
                                                kGrowTime, Ease::OutBack));
    // The pulse is endless, so it starts once the sequence is over instead of being part of it;
    // inside, it would keep the sequence from completing.
    showSq.OnComplete([self] {
        EndScreenUIForm* form = self.Get();
        if (form == nullptr || form->btnCollect2 == nullptr) return;
        form->collectPopTween = Tweens::Scale(form->btnCollect2->Rect(), 1.1f, 1.5f)
                                    .SetEase(form->collectPopCurve)
                                    .SetLoops(-1, Engine::LoopType::Restart);
    });

    haloTween = Timeline::SpinHalo(halo);
}

// Adds the waiting card to showSq, so the sequence must exist and giftReward must be drawn by now.
// The card grows to kPreviewScale while it rises, and starts to bob when both moves are done.
void EndScreenUIForm::InsertGiftPreview() {
    if (cgRewards == nullptr) return;
    Engine::RectTransform& rect = cgRewards->Rect();
    const glm::vec3 lifted = rewardsHome + glm::vec3(0.0f, kPreviewLift, 0.0f);
    Engine::Ref<EndScreenUIForm> self(this);
    showSq.InsertCallback(kFullAt, [self] {
        if (EndScreenUIForm* form = self.Get()) form->ShowReward(form->giftReward);
    });
    showSq.Insert(kFullAt, Tweens::Scale(rect, kPreviewScale, kGrowTime).SetEase(Ease::OutBack));
    showSq.Insert(kFullAt, Tweens::LocalMove(rect, lifted, kGrowTime).SetEase(Ease::OutBack));
    // The bob waits for the rise to end because both move the same card's height. If a reward has
    // already been paid, the card belongs to the opening and must not start bobbing.
    showSq.InsertCallback(kFullAt + kGrowTime, [self, lifted] {
        EndScreenUIForm* form = self.Get();
        if (form == nullptr || form->cgRewards == nullptr || form->reward != EndScreenRewardEnum::NoRewards)
            return;
        form->previewTween = Tweens::LocalMoveY(form->cgRewards->Rect(), lifted.y + kPreviewBob, 1.1f)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(-1, Engine::LoopType::Yoyo);
    });
}

// Serves both Next buttons: leaves this screen, then opens the rank climb.
void EndScreenUIForm::OnNextClicked() {
    // A second tap as the screen fades must not report or open anything twice.
    if (!IsOnShow) return;
    // Leaving with a full gift counts as passing it up. After a claim giftFull is already false,
    // so the same gift is not reported twice. The level sent is one below the stored one: a stored
    // 8 goes out as 7.
    if (giftFull) GameContext::Analytics().OnFreeGift("pass", User().level - 1);
    StopFireworks();
    Manager::UIManager& manager = Manager::UIManager::I();
    // CloseCurrentForm acts on whichever form is current, so it is used only when that is this
    // one. Otherwise the screen hides itself and leaves the other form alone.
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
    if (manager.ShowUIForm("RankUpAnimUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea,
                           Play().IRankUpPlay::AsShowing()) == nullptr) {
        // Without the rank climb the player would be stuck on an empty board: go straight on.
        Engine::Log::Warning("EndScreenUIForm: no rank-up screen; the next level starts at once");
        Play().StartNextLevel();
    }
}

// Pays nothing itself; the gift is handed over by OnGiftAdRewarded when the advert reports its
// reward. The form may go away during the short delay or during the advert, so it is looked up
// again after each wait. With no advert loaded the player gets a message and the gift stays full.
void EndScreenUIForm::OnCollectClicked() {
    Engine::Ref<EndScreenUIForm> self(this);
    Manager::UIManager::I().DelayToDo(0.15f, [self] {
        if (self.Get() == nullptr) return;
        if (GameContext::Ads().IsRewardLoaded()) {
            GameContext::Ads().ShowRewardAd([self] {
                if (EndScreenUIForm* form = self.Get()) form->OnGiftAdRewarded();
            });
        } else if (UI::PopMsgHandler* messages = Manager::UIManager::I().PopMsgHandler()) {
            messages->ShowMsgKey("hint_noad");
        }
    });
}

void EndScreenUIForm::OnGiftAdRewarded() {
    // One advert opens one gift: a second reward for the same tap would pay twice.
    if (!giftFull) {
        Engine::Log::Warning("EndScreenUIForm: a gift reward came with no full gift; ignored");
        return;
    }
    // Emptied before HandleButtonCase below, which then finds the bar not full, clears giftFull
    // and brings back the first button group. That cleared flag is what turns a second reward
    // away.
    User().giftPercent = 0.0f;
    GameContext::Analytics().OnFreeGift("claim", User().level - 1);
    GameContext::Analytics().OnRewardShow("free_gift");
    // The button reads "claim" until the next showing sets it back to "next".
    if (txtNext != nullptr) txtNext->SetKey("claim");
    Manager::UIManager::I().DelayToDo(0.1f, [] { PlaySound(AudioClipEnum::sfx_reward_1); });
    // The card the box showed comes down into the box, which bursts open and hands it over.
    showSq.Kill(true);
    // Finishing the timeline early runs its remaining callbacks, and these can start the bob and
    // the collect pulse. Both loops are therefore killed after it, and the card's scale and place
    // are set after it too.
    previewTween.Kill();
    Timeline::SetScale(cgRewards, 0.0f);
    if (cgRewards != nullptr) cgRewards->Rect().SetLocalPosition(rewardsHome);
    HandleButtonCase();
    // The next group was never grown in a showing that ended full.
    if (cgCase1 != nullptr) Tweens::Scale(cgCase1->Rect(), 1.0f, 0.3f).SetEase(Ease::OutBack);
    Timeline::SetScale(cgCase2, 0.0f);
    collectPopTween.Kill();
    // A waiting skin may have been unlocked by other means since it was drawn, so it is checked
    // once more and replaced if it no longer has any value.
    if (!GiftRewardStillGood()) DrawGiftReward();
    GrantGiftReward();
    if (giftOpen != nullptr) {
        giftOpen->GetObject().SetActive(true);
        if (giftOpen->HasState("GiftOpen")) giftOpen->Play("GiftOpen");
    }
    // The reward is already granted; the card merely waits a second for the box to open before
    // growing to full size.
    if (cgRewards != nullptr)
        Tweens::Scale(cgRewards->Rect(), 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(1.0f);
    // The spent gift drains its bar, and its label with it, as the reward appears.
    if (giftCtrl != nullptr && giftCtrl->img != nullptr) {
        Engine::Ref<EndSreen::GiftCtrl> gift(giftCtrl);
        Engine::Ref<Engine::Text> label(txtPercentage);
        Tweens::DelayedCall(1.0f, [gift, label] {
            EndSreen::GiftCtrl* bar = gift.Get();
            if (bar == nullptr) return;
            // Read when the delay ends rather than at the tap, so the drain starts from what the
            // bar shows at that moment. Bar and label then share the same start and the same 0.6
            // seconds, which keeps them in step.
            const float from = bar->img->FillAmount();
            bar->ChangePercent(from, 0.0f, 0.6f);
            if (label.Get() != nullptr)
                Tweens::Float(from, 0.0f, 0.6f, [label](float value) {
                    if (Engine::Text* text = label.Get()) text->SetText(PercentText(value));
                }).SetTarget(bar);
        }).SetTarget(this);
    }
}

// Draws and pays in one step. A reward already waiting is replaced, not paid as well.
void EndScreenUIForm::HandleRewards() {
    DrawGiftReward();
    GrantGiftReward();
}

// Chooses the next gift and prepares its picture without giving anything. The choice waits in
// giftReward and giftSkin until GrantGiftReward. giftSkin is filled even when the draw ends on
// undos or pipes, so it means something only together with NewSkin.
void EndScreenUIForm::DrawGiftReward() {
    const int id = Play().RandomLockedPipeSkin();
    giftSkin = id;
    // An id of -1 means no skin is left to win, and the roll is skipped. Otherwise a roll of 70
    // gives undos or pipes and a roll of 71 gives the skin; a second roll of 0 picks undos,
    // anything else pipes.
    if (id == -1 || Engine::Random::Range(0, 100) <= 70)
        giftReward =
            Engine::Random::Range(0, 2) == 0 ? EndScreenRewardEnum::UndoX5 : EndScreenRewardEnum::AddPipesX2;
    else
        giftReward = EndScreenRewardEnum::NewSkin;
    if (giftReward != EndScreenRewardEnum::NewSkin || imgRwdNewPipeSkin == nullptr) return;
    auto cover = Play().PipeCoverSprite(id);
    // A missing cover leaves the card empty rather than showing a blank or an older skin.
    imgRwdNewPipeSkin->SetEnabled(cover != nullptr);
    if (cover != nullptr) {
        imgRwdNewPipeSkin->SetSprite(cover);
        imgRwdNewPipeSkin->SetNativeSize();
    } else {
        Engine::Log::Warning("EndScreenUIForm: skin {} has no cover picture", id);
    }
}

// False when nothing is waiting, which makes the callers draw. Undos and pipes stay good for as
// long as they wait, but a skin is good only while it is still locked.
bool EndScreenUIForm::GiftRewardStillGood() const {
    if (giftReward == EndScreenRewardEnum::NewSkin)
        return giftSkin >= 0 && !Play().IsPipeSkinUnlocked(giftSkin);
    return giftReward != EndScreenRewardEnum::NoRewards;
}

// Moves the waiting gift into reward and pays it, so 3 undos become 8. The waiting slot is emptied
// afterwards, and a second call without a new draw would pay nothing.
void EndScreenUIForm::GrantGiftReward() {
    reward = giftReward;
    switch (reward) {
        case EndScreenRewardEnum::AddPipesX2:
            User().addPipe += 2;
            break;
        case EndScreenRewardEnum::UndoX5:
            User().undo += 5;
            break;
        case EndScreenRewardEnum::NewSkin:
            // The skin becomes owned, goes onto the board and is stored as the shop's current
            // choice. The three belong together, or board and shop would disagree about the skin
            // in use.
            Play().UnlockPipeSkin(giftSkin);
            Play().SetPipeStandard(giftSkin);
            Manager::DataManager::I().ShopData.currentPipeSkin = giftSkin;
            break;
        case EndScreenRewardEnum::NoRewards:
            break;
    }
    giftReward = EndScreenRewardEnum::NoRewards;
    giftSkin = -1;
    ShowReward(reward);
}

// Shows at most one card, and NoRewards hides them all. Only alpha changes here; size and place
// belong to the shared cgRewards group, so a card can be chosen while the group is still at scale
// 0.
void EndScreenUIForm::ShowReward(EndScreenRewardEnum which) {
    if (rewardNewPipeSkin != nullptr)
        rewardNewPipeSkin->SetAlpha(which == EndScreenRewardEnum::NewSkin ? 1.0f : 0.0f);
    if (rewardUndoX5 != nullptr) rewardUndoX5->SetAlpha(which == EndScreenRewardEnum::UndoX5 ? 1.0f : 0.0f);
    if (rewardAddPipeX2 != nullptr)
        rewardAddPipeX2->SetAlpha(which == EndScreenRewardEnum::AddPipesX2 ? 1.0f : 0.0f);
}

// The flag limits this to fireworks that this screen started, and makes a second call harmless:
// OnNextClicked stops them first and OnDisable calls here again.
void EndScreenUIForm::StopFireworks() {
    if (!fireworksOn) return;
    fireworksOn = false;
    Timeline::StopFireworks();
}

void EndScreenUIForm::OnDisable() {
    FadeUIForm::OnDisable();
    StopFireworks();
    // A hidden screen ends its show at once (the counter shows the balance) and stops its loops.
    showSq.Kill(true);
    // The loops are killed after the sequence because completing it can start them; in the other
    // order they would go on running on a hidden screen.
    haloTween.Kill();
    collectPopTween.Kill();
    previewTween.Kill();
}

}  // namespace Tarnwick::UI::UIForms
