/*
 * Runs the rating prompt on two flags, showingStars and launching, and three coroutines.
 * OnAnimationIn resets the state, locks the buttons and starts RequestCo and StarShowCo side by
 * side: one fetches the store's review info while the other plays the stars. Once the show unlocks
 * the row, a tap goes through OnStarClick to UpdateUI, and five stars go on to LaunchCo, which
 * uses whatever info RequestCo has stored by then. The ways out meet in QuitReview, which is
 * static and looks the form up afresh.
 */
#include "meta/review/ReviewUIForm.h"

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Waits.h"
#include "engine/save/Preferences.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/device/WebPage.h"
#include "settings/localization/AndroidUtils.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/ui/AppLinks.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/effects/EmotionFace.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {
using Manager::UIManager;

std::string Text(const char* key) {
    return Manager::LocalizationManager::I().GetText(key);
}
}  // namespace

void ReviewUIForm::Awake() {
    FadeUIForm::Awake();
    // The index is captured by value, so each button keeps its own 0 to 4 after the loop has
    // ended.
    for (int i = 0; i < 5; ++i)
        if (starBtns[i] != nullptr) starBtns[i]->onClick.AddListener([this, i] { OnStarClick(i); });
    // The handler captures nothing: QuitReview is static and finds the prompt through the manager.
    if (feedBackBtn != nullptr)
        feedBackBtn->onClick.AddListener([] {
            Utility::AndroidUtils::FeedBack(Utility::AppLinks::FeedbackMail(), "FeedBack - Drovak", "");
            QuitReview();
        });
    if (cancelBtn != nullptr) cancelBtn->onClick.AddListener([] { QuitReview(); });
}

void ReviewUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    stars = 0;
    launching = false;
    if (feedBackBtn != nullptr) feedBackBtn->GetObject().SetActive(false);
    if (txtcancel != nullptr) txtcancel->SetText(Text("notnow"));
    if (divideImage != nullptr) divideImage->SetActive(false);
    for (Engine::Image* star : starImgs)
        if (star != nullptr) star->GetObject().SetActive(false);
    // The lock and the flag go on before the show starts. The lock stops the buttons, while the
    // flag makes OnStarClick and the back key refuse; StarShowCo lifts both at its end.
    SetLocked(true);
    showingStars = true;
    // One request serves the form for its whole life; showing the same form again reuses it,
    // finished or not.
    if (!request) StartRoutine(RequestCo());
    StartRoutine(StarShowCo());
    // The face waits, neither sad nor glad, until a star is chosen.
    SetFace(0);
    if (emotionAnime != nullptr) emotionAnime->PlayEmotionAnime();
    FadeUIForm::OnAnimationIn();
}

void ReviewUIForm::OnAnimationOut(bool destroy) {
    if (emotionAnime != nullptr) emotionAnime->StopEmotionAnime();
    FadeUIForm::OnAnimationOut(destroy);
}

void ReviewUIForm::OnDestroy() {
    // The sequence scales this form's own stars, so it must not outlive them.
    starSeq.Kill();
    FadeUIForm::OnDestroy();
}

Engine::Routine ReviewUIForm::RequestCo() {
    request = Platform::StoreReview::RequestReviewFlow();
    // The local shared pointer keeps the operation alive across the wait, which polls it through a
    // raw pointer.
    auto pending = request;
    co_await Engine::WaitUntil([op = pending.get()] { return op->IsDone(); });
    // Success needs both no error and a result. In the other cases reviewInfo stays empty, and
    // LaunchCo then opens the store page instead.
    if (pending->Error() == Platform::ReviewErrorCode::NoError && pending->Result()) {
        reviewInfo = pending->Result();
    } else {
        reviewInfo.reset();
        Engine::Log::Info("requestFlowOperation Error: {}", static_cast<int>(pending->Error()));
    }
}

Engine::Routine ReviewUIForm::StarShowCo() {
    // Real time throughout: the prompt may open while the game's time is slowed or stopped.
    co_await Engine::WaitRealSeconds(0.3);
    for (Engine::Image* star : starImgs) {
        if (star == nullptr) continue;
        // A tween still running on this star would fight the zero scale set below. The pulses
        // further down name the same rect as their target, so this call can find them.
        Engine::TweenManager::Instance().KillTarget(&star->GetObject().Rect());
        star->GetObject().SetActive(true);
        star->SetColor(Engine::Colors::White);
        star->GetObject().Rect().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (cancelBtn != nullptr) cancelBtn->SetInteractable(false);
    co_await Engine::WaitRealSeconds(0.1);

    starSeq = Engine::Tweens::NewSequence();
    // Each star's slot lasts 0.15 s: a 0.05 s gap, 0.05 s up to 1.3 and 0.05 s back to 1. A
    // missing star waits out the same 0.15 s, so five slots come to 0.75 s, the wait that follows;
    // change one and the other must follow.
    for (Engine::Image* star : starImgs) {
        starSeq.AppendInterval(0.05f);
        if (star == nullptr) {
            starSeq.AppendInterval(0.1f);
            continue;
        }
        starSeq.Append(Engine::Tweens::Scale(star->GetObject().Rect(), 1.3f, 0.05f));
        starSeq.Append(Engine::Tweens::Scale(star->GetObject().Rect(), 1.0f, 0.05f));
    }
    starSeq.SetRealTime();
    co_await Engine::WaitRealSeconds(0.75);

    for (Engine::Image* star : starImgs) {
        if (star == nullptr) continue;
        // All stars pulse together, each for 0.15 + 0.3 + 0.15 = 0.6 s, which the next wait
        // matches.
        Engine::Sequence pulse = Engine::Tweens::NewSequence();
        pulse.Append(Engine::Tweens::Scale(star->GetObject().Rect(), 0.9f, 0.15f));
        pulse.Append(Engine::Tweens::Scale(star->GetObject().Rect(), 1.1f, 0.3f));
        pulse.Append(Engine::Tweens::Scale(star->GetObject().Rect(), 1.0f, 0.15f));
        pulse.SetTarget(&star->GetObject().Rect()).SetRealTime();
    }
    co_await Engine::WaitRealSeconds(0.6);

    for (Engine::Image* star : starImgs)
        if (star != nullptr) Engine::Tweens::Fade(*star, 0.0f, 0.2f).SetRealTime();
    co_await Engine::WaitRealSeconds(0.2);

    // The fade left the stars transparent. Colour and scale are restored here because UpdateUI
    // later only switches these same images on and off.
    for (Engine::Image* star : starImgs) {
        if (star == nullptr) continue;
        star->SetColor(Engine::Colors::White);
        star->GetObject().Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
        star->GetObject().SetActive(false);
    }
    showingStars = false;
    // A star tapped through the locked row cannot have happened; anything lit now is the player's.
    if (!launching) SetLocked(false);
}

void ReviewUIForm::OnStarClick(int index) {
    // Beyond the locked buttons, this refuses taps during the show and after five stars, so
    // LaunchCo cannot be started twice from here. It also keeps stars within 1 to 5.
    if (showingStars || launching || index < 0 || index > 4) return;
    stars = index + 1;
    UpdateUI();
}

void ReviewUIForm::SetFace(int mood) {
    if (emotionAnime == nullptr) return;
    if (auto* face = emotionAnime->GetComponent<UIComponents::EmotionFace>()) face->SetMood(mood);
}

// Redraws everything from stars: index 2 tapped gives stars = 3 and lights images 0, 1 and 2. With
// fewer than five the row stays open, so the player may still change the choice, even up to five.
void ReviewUIForm::UpdateUI() {
    for (int i = 0; i < 5; ++i)
        if (starImgs[i] != nullptr) starImgs[i]->GetObject().SetActive(i < stars);
    SetFace(stars);
    if (stars == 5) {
        launching = true;
        SetLocked(true);
        StartRoutine(LaunchCo());
        return;
    }
    if (divideImage != nullptr) divideImage->SetActive(true);
    if (txtcancel != nullptr) txtcancel->SetText(Text("cancel"));
    if (feedBackBtn != nullptr) feedBackBtn->GetObject().SetActive(true);
}

// The rating is recorded before the store is tried, so it holds even when the launch fails.
// Without review info, because the request failed or has not finished yet, the store page opens
// directly; a launch that ends in an error falls back to the same page.
Engine::Routine ReviewUIForm::LaunchCo() {
    Engine::Preferences::Default().SetInt("HasRating", 1);
    Engine::Preferences::Default().Flush();
    // A player who gave five stars is not asked again.
    Manager::DataManager::I().UserData.reviewed = true;
    if (reviewInfo) {
        Platform::StoreReview::SetStorePage(Utility::AppLinks::StorePage());
        auto launch = Platform::StoreReview::LaunchReviewFlow(*reviewInfo);
        co_await Engine::WaitUntil([op = launch.get()] { return op->IsDone(); });
        reviewInfo.reset();
        if (launch->Error() != Platform::ReviewErrorCode::NoError) {
            Engine::Log::Info("launchFlowOperation Error: {}", static_cast<int>(launch->Error()));
            OpenStorePage();
        }
    } else {
        OpenStorePage();
    }
    QuitReview();
}

void ReviewUIForm::OpenStorePage() {
    Platform::WebPage::Open(Utility::AppLinks::StorePage(), Platform::OutsideApps::Action::StorePage);
}

// The star buttons are locked as one through their canvas group; the other two buttons are
// switched one by one.
void ReviewUIForm::SetLocked(bool locked) {
    if (cancelBtn != nullptr) cancelBtn->SetInteractable(!locked);
    if (feedBackBtn != nullptr) feedBackBtn->SetInteractable(!locked);
    if (starsCanvasGroup != nullptr) {
        starsCanvasGroup->SetInteractable(!locked);
        starsCanvasGroup->SetBlocksRaycasts(!locked);
    }
}

void ReviewUIForm::QuitReview() {
    UIManager& manager = UIManager::I();
    ReviewUIForm* form = nullptr;
    if (!manager.TryGetUIForm(form) || manager.CurrentUIForm() != form) return;
    // The prompt's argument is the end screen's, handed on as it came.
    std::any forEndScreen = form->Data;
    // This destroys the form, so nothing may touch it from here on; its argument was copied out
    // above for that reason.
    manager.CloseCurrentForm(true);
    manager.ShowUIForm("EndScreenUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea,
                       std::move(forEndScreen));
}

bool ReviewUIForm::Reviewed() {
    return Manager::DataManager::I().UserData.reviewed;
}

// A copied form starts with the template's own pointers, and this swaps them for the copy's parts.
// A new template field must be added both here and in the copy constructor.
void ReviewUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    for (auto*& star : starImgs) map.Remap(star);
    for (auto*& button : starBtns) map.Remap(button);
    map.Remap(divideImage);
    map.Remap(cancelBtn);
    map.Remap(feedBackBtn);
    map.Remap(txttitle);
    map.Remap(txtcontent);
    map.Remap(txtcancel);
    map.Remap(txtfeedback);
    map.Remap(starsCanvasGroup);
    map.Remap(emotionAnime);
}

}  // namespace Tarnwick::UI::UIForms
