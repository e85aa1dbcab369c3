#pragma once
// SkinGuideUIForm: the once-a-day pop-up that tells the player a new skin or background is
// affordable, over a slowly turning glow; Go leads to the shop, Back closes it. Showing it uses up the
// day's showing.
#include "engine/tween/Tween.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class SkinGuideUIForm : public FadeUIForm {
    ENGINE_COMPONENT(SkinGuideUIForm)

  public:
    static constexpr float HaloTurnTime = 5.0f;

    SkinGuideUIForm() = default;
    SkinGuideUIForm(const SkinGuideUIForm& other);

    // Set in the template.
    Engine::Object* halo = nullptr;
    Engine::Button* btnGo = nullptr;
    Engine::Button* btnBack = nullptr;

    Engine::Tween rotateTween;

    void OnGoClick();
    void OnBackClick();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnAnimationOutEnd(bool destroy) override;
    void OnDestroy() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
};

}  // namespace Tarnwick::UI::UIForms
