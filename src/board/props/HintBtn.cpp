/*
 * Finds a good next move with a solver and plays it for the player, and shows a small bubble now
 * and then to suggest doing so. A press searches first, then spends a hint or offers an advert.
 * Update runs the bubble's wait, which HideInduce, ShowInduce and ResetCountDown all restart.
 */
#include "board/props/HintBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameUIForm.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "puzzle/hint/HintHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

void HintBtn::Awake() {
    PropBtn::Awake();
    if (btnInduce == nullptr) return;
    // The bubble is hidden by a scale of zero, the value ShowInduce grows it from. Pressing it
    // does the same as pressing the button.
    btnInduce->GetObject().Rect().SetLocalScale(glm::vec3(0.0f));
    Engine::Ref<HintBtn> self(this);
    btnInduce->onClick.AddListener([self] {
        if (HintBtn* button = self.Get()) button->OnBtnClicked();
    });
}

void HintBtn::RemapReferences(const Engine::CloneMap& map) {
    PropBtn::RemapReferences(map);
    map.Remap(btnInduce);
}

void HintBtn::OnDestroy() {
    // The tween works on the bubble's transform, so it must not outlive the button.
    tween.Kill();
}

// Returns a default FoundMove when the board is empty or no path turns up. The second search, with
// its own limits, runs only if the first fails and the experiment is on.
HintBtn::FoundMove HintBtn::FindMove() {
    const std::vector<Hint::HintPipe> pipes = UIForms::GameUIForm::CurrentPlay().HintPipes();
    if (pipes.empty()) return {};
    Hint::HintHandler handler(pipes);
    Hint::PathList paths;
    bool found = handler.Run(kMoveLimit, kTimeLimit, paths);
    if (!found && Experiment::ExperimentUtils::Exp10200HintNew())
        found = handler.Run(kRetryMoveLimit, kRetryTimeLimit, paths);
    // The empty test also protects the index below: with three paths the last is number 2, with
    // none there would be no valid index.
    if (!found || paths.empty()) return {};
    const Hint::Move move = paths.FirstMove(paths.size() - 1);
    return {true, move.from, move.to};
}

void HintBtn::OnBtnClicked() {
    if (!UIForms::GameUIForm::CurrentPlay().CheckCanUseTool() || UIForms::GameUIForm::CurrentPlay().TapShow())
        return;
    UIForms::GameUIForm::CurrentPlay().KillBlink(false);
    // Searched before the stock is looked at, so a board without a hint costs the player neither a
    // hint nor an advert.
    const FoundMove move = FindMove();
    auto& analytics = Manager::AnalyticsManager::I();
    if (!move.found) {
        analytics.OnHintClick(false);
        ShowMsg("hint_no_hint");
        return;
    }
    if (PropUse::User().hint > 0) {
        // Any bottle already lifted is put down first, so the two taps below start from a clean
        // selection.
        UIForms::GameUIForm::CurrentPlay().TryCancelSelectedPipe();
        ChangeCount(-1);
        // Played as the player's own two taps, a frame later, with taps blocked until then.
        Manager::UIManager::I().DelayToDo(0.0f, [from = move.from, to = move.to] {
            UIForms::GameUIForm::CurrentPlay().TapPipe(from);
            UIForms::GameUIForm::CurrentPlay().TapPipe(to);
        });
        analytics.OnHintClick(true);
        return;
    }
    Engine::Ref<HintBtn> self(this);
    // The advert only adds to the stock; the move found above is dropped and the next press
    // searches again.
    PropUse::PayWithAdvert([self] {
        Manager::AnalyticsManager::I().OnRewardShow("normal_hint");
        if (HintBtn* button = self.Get())
            button->ChangeCount(kAdRefill);
        else
            PropUse::User().hint += kAdRefill;
    });
}

void HintBtn::UpdateBtn() {
    // Every change of the count passes through here, so it also hides the bubble and restarts its
    // wait.
    HideInduce();
    ShowBadge(PropUse::User().hint);
}

void HintBtn::ChangeCount(int count) {
    PropUse::User().hint += count;
    UpdateBtn();
}

bool HintBtn::BoardCovered() const {
    if (Manager::UIManager::IsNull()) return false;
    const UI::UIForm* top = Manager::UIManager::I().CurrentUIForm();
    // Covered means that the top form is not the one this button sits in.
    return top != nullptr && top != GetComponentInParent<UI::UIForm>();
}

void HintBtn::Update() {
    // A screen over the board (an end screen, a pop-up) hides the bubble, and the wait starts again
    // once the board is back on top: it speaks of a board nobody can touch.
    if (Engine::Input::GetMouseButtonDown(0) || BoardCovered()) HideInduce();
    // While the board is covered, HideInduce refills the wait each frame, so it cannot run out
    // until the cover is gone.
    if (countDown > 0.0f) {
        countDown -= Engine::Time::DeltaTime();
        if (countDown <= 0.0f) ShowInduce();
    }
}

void HintBtn::HideInduce() {
    tween.Kill();
    if (btnInduce != nullptr) btnInduce->GetObject().Rect().SetLocalScale(glm::vec3(0.0f));
    countDown = kInduceWait;
}

void HintBtn::ShowInduce() {
    // Each showing uses up one of induceCount. With the tap armed nothing is used up, and the wait
    // simply starts over.
    if (induceCount > 0 && !UIForms::GameUIForm::CurrentPlay().TapShow()) {
        --induceCount;
        tween.Kill();
        if (btnInduce != nullptr)
            tween = Engine::Tweens::Scale(btnInduce->GetObject().Rect(), 1.0f, 0.2f)
                        .SetEase(Engine::Ease::OutBack);
    }
    countDown = kInduceWait;
}

// Restarts the wait only; a bubble already on screen stays, unlike with HideInduce.
void HintBtn::ResetCountDown() {
    countDown = kInduceWait;
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
