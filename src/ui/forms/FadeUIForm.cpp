#include "ui/forms/FadeUIForm.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI {

void FadeUIForm::SetCanBack(bool canBack) {
    // A form used without the manager (a screen's own test) has no back key to hold.
    if (Manager::UIManager::IsNull()) return;
    if (UI::BackHandler* handler = Manager::UIManager::I().BackHandler()) handler->CanBack = canBack;
}

void FadeUIForm::OnAnimationIn() {
    SetCanBack(false);
    fade.Kill();
    if (CanvasGroup == nullptr) {
        OnAnimationInEnd();
        return;
    }
    CanvasGroup->SetAlpha(0.0f);
    Engine::Ref<FadeUIForm> self(this);
    fade = Engine::Tweens::Fade(*CanvasGroup, 1.0f, fadeTime).OnComplete([self] {
        if (FadeUIForm* form = self.Get()) form->OnAnimationInEnd();
    });
}

void FadeUIForm::OnAnimationInEnd() {
    UIForm::OnAnimationInEnd();
    SetCanBack(true);
}

void FadeUIForm::OnAnimationOut(bool destroy) {
    SetCanBack(false);
    fade.Kill();
    if (CanvasGroup == nullptr) {
        OnAnimationOutEnd(destroy);
        return;
    }
    Engine::Ref<FadeUIForm> self(this);
    fade = Engine::Tweens::Fade(*CanvasGroup, 0.0f, fadeTime).OnComplete([self, destroy] {
        if (FadeUIForm* form = self.Get()) form->OnAnimationOutEnd(destroy);
    });
}

void FadeUIForm::OnAnimationOutEnd(bool destroy) {
    UIForm::OnAnimationOutEnd(destroy);
    SetCanBack(true);
}

void FadeUIForm::OnDestroy() {
    // A form destroyed mid-fade must not leave the back key held for good.
    if (fade.IsActive()) {
        fade.Kill();
        SetCanBack(true);
    }
}

}  // namespace Tarnwick::UI
