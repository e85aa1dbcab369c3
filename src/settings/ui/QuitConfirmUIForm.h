#pragma once
// QuitConfirmUIForm: "Leaving already?": cancel closes it, quit ends the app. Its worried face moves
// from the moment the pop-up starts to show until it has faded out.
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
}

namespace Tarnwick::UI::UIComponents {
class EmotionAnime;
}

namespace Tarnwick::UI::UIForms {

class QuitConfirmUIForm : public FadeUIForm {
    ENGINE_COMPONENT(QuitConfirmUIForm)

  public:
    QuitConfirmUIForm() = default;
    QuitConfirmUIForm(const QuitConfirmUIForm& other)
        : FadeUIForm(other),
          btnCancel(other.btnCancel),
          btnQuit(other.btnQuit),
          emotionAnime(other.emotionAnime) {}

    // Set in the template.
    Engine::Button* btnCancel = nullptr;
    Engine::Button* btnQuit = nullptr;
    UIComponents::EmotionAnime* emotionAnime = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;

    void Awake() override;
    void OnAnimationIn() override;
    void OnAnimationOutEnd(bool destroy) override;
};

}  // namespace Tarnwick::UI::UIForms
