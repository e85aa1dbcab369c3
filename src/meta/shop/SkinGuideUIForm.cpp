/*
 * Runs the guide's two buttons and its halo tween around the base form's fade. Awake builds the
 * tween once and leaves it paused, each opening restarts it, the end of the closing animation
 * pauses it and OnDestroy kills it. Opening also spends one of the day's showings through
 * ShopUtils.
 */
#include "meta/shop/SkinGuideUIForm.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "meta/shop/ShopUIForm.h"
#include "meta/shop/ShopUtils.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

// The tween and the reading order are not copied, so a clone starts with empty ones and its own
// Awake builds its tween.
SkinGuideUIForm::SkinGuideUIForm(const SkinGuideUIForm& other)
    : FadeUIForm(other), halo(other.halo), btnGo(other.btnGo), btnBack(other.btnBack) {}

void SkinGuideUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnGo != nullptr) btnGo->onClick.AddListener([this] { OnGoClick(); });
    if (btnBack != nullptr) btnBack->onClick.AddListener([this] { OnBackClick(); });
    if (halo != nullptr) {
        rotateTween = Engine::Tweens::LocalRotate(halo->Rect(), {0.0f, 0.0f, 360.0f}, HaloTurnTime,
                                                  Engine::RotateMode::FullTurn)
                          .SetEase(Engine::Ease::Linear)
                          .SetLoops(-1, Engine::LoopType::Restart)
                          .SetAutoKill(false);
        // Waits for OnAnimationIn; auto-kill is off so the same tween can be restarted at every
        // opening.
        rotateTween.Pause();
    }
}

void SkinGuideUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    FadeUIForm::OnAnimationIn();
    Utility::ShopUtils::OnGuideShowed();
    if (halo != nullptr) halo->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    rotateTween.Restart();
}

void SkinGuideUIForm::OnAnimationOutEnd(bool destroy) {
    // Nobody sees the glow turn while the pop-up is closed.
    rotateTween.Pause();
    FadeUIForm::OnAnimationOutEnd(destroy);
}

void SkinGuideUIForm::OnGoClick() {
    auto& forms = Manager::UIManager::I();
    // Closing comes first, while this pop-up is still the current form; after ShowUIForm the call
    // could hit the shop instead.
    forms.CloseCurrentForm();
    forms.ShowUIForm<ShopUIForm>();
}

void SkinGuideUIForm::OnBackClick() {
    Manager::UIManager::I().CloseCurrentForm();
}

void SkinGuideUIForm::OnDestroy() {
    rotateTween.Kill();
    FadeUIForm::OnDestroy();
}

void SkinGuideUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(halo);
    map.Remap(btnGo);
    map.Remap(btnBack);
}

}  // namespace Tarnwick::UI::UIForms
