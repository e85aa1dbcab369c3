/*
 * Keeps the armed state in the current play, not in the button, and draws itself from that state
 * and the stock. Arming and disarming both change the flag first and the count last, because
 * ChangeCount ends in UpdateBtn, which reads the flag. With a stock of 2, arming leaves 1 and
 * cancelling brings back 2.
 */
#include "board/props/TapBtn.h"

#include "board/props/PropUse.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

void TapBtn::Awake() {
    PropBtn::Awake();
    if (btnCancel == nullptr) return;
    Engine::Ref<TapBtn> self(this);
    btnCancel->onClick.AddListener([self] {
        if (TapBtn* button = self.Get()) button->OnCancelClicked();
    });
}

void TapBtn::RemapReferences(const Engine::CloneMap& map) {
    PropBtn::RemapReferences(map);
    map.Remap(btnCancel);
    map.Remap(hintLine);
}

void TapBtn::OnBtnClicked() {
    if (!UIForms::GameUIForm::CurrentPlay().CheckCanUseTool()) return;
    if (UIForms::GameUIForm::CurrentPlay().RevealLevel()) {
        ShowMsg("hint_cant_tap");
        return;
    }
    // Tested before the stock: after the last tap is armed the stock is 0, and a second press must
    // give it back, not open an advert.
    if (UIForms::GameUIForm::CurrentPlay().TapShow()) {
        Disarm();
        return;
    }
    UIForms::GameUIForm::CurrentPlay().KillBlink(true);
    if (PropUse::User().tap > 0) {
        UIForms::GameUIForm::CurrentPlay().TryCancelSelectedPipe();
        UIForms::GameUIForm::CurrentPlay().SetTapShow(true);
        UIForms::GameUIForm::CurrentPlay().HandleRevealLevel(true);
        ChangeCount(-1);
        return;
    }
    Engine::Ref<TapBtn> self(this);
    // The name is fixed before the advert, so the event keeps the mode in which the player asked.
    // If the button is gone by the time of the reward, the stock is raised directly, without a
    // badge to refresh.
    const std::string name = PropUse::RewardName("tap");
    PropUse::PayWithAdvert([self, name] {
        Manager::AnalyticsManager::I().OnRewardShow(name);
        if (TapBtn* button = self.Get())
            button->ChangeCount(kAdRefill);
        else
            PropUse::User().tap += kAdRefill;
    });
}

void TapBtn::OnCancelClicked() {
    // Only an armed tap can be given back; a stray second click must not mint a free one.
    if (!UIForms::GameUIForm::CurrentPlay().TapShow()) {
        UpdateBtn();
        return;
    }
    Disarm();
}

void TapBtn::Disarm() {
    UIForms::GameUIForm::CurrentPlay().SetTapShow(false);
    UIForms::GameUIForm::CurrentPlay().HandleRevealLevel(false);
    UIForms::GameUIForm::CurrentPlay().HideCanPourHints();
    ChangeCount(1);
}

void TapBtn::UpdateBtn() {
    const bool armed = UIForms::GameUIForm::CurrentPlay().TapShow();
    if (btnCancel != nullptr) btnCancel->GetObject().SetActive(armed);
    if (hintLine != nullptr) hintLine->SetActive(armed);
    if (armed) {
        if (cgBox != nullptr) cgBox->SetAlpha(0.0f);
        if (txt != nullptr) txt->SetText("");
        return;
    }
    ShowBadge(PropUse::User().tap);
}

void TapBtn::ChangeCount(int count) {
    PropUse::User().tap += count;
    UpdateBtn();
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
