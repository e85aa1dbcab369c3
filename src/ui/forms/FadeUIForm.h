#pragma once
// FadeUIForm: the base of the game's screens, whose show and hide animation is a fade of the whole
// form's canvas group over fadeTime. While either fade runs the back key waits (BackHandler.CanBack).
// A new fade replaces one still running, so a form shown again while it fades out stays shown.
#include "engine/tween/Tween.h"
#include "ui/forms/UIForm.h"

namespace Tarnwick::UI {

class FadeUIForm : public UIForm {
  public:
    FadeUIForm() = default;
    FadeUIForm(const FadeUIForm& other) : UIForm(other), fadeTime(other.fadeTime) {}

    float fadeTime = 0.2f;

  protected:
    void OnAnimationIn() override;
    void OnAnimationOut(bool destroy) override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd(bool destroy) override;
    void OnDestroy() override;

  private:
    static void SetCanBack(bool canBack);

    Engine::Tween fade;
};

}  // namespace Tarnwick::UI
