#pragma once
// LanguageUIForm: the language pop-up opened from the settings: the list of the 39 languages, each in
// its own script with its flag. Choosing one changes every text at once and returns to the game;
// back (button or key) only closes the list.
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
}

namespace Tarnwick::UI::UIForms {

class LanguageSvCtrl;

class LanguageUIForm : public FadeUIForm {
    ENGINE_COMPONENT(LanguageUIForm)

  public:
    bool OnBackKey() override {
        OnBackClicked();
        return true;
    }
    LanguageUIForm() = default;
    LanguageUIForm(const LanguageUIForm& other)
        : FadeUIForm(other), btnBack(other.btnBack), svCtrl(other.svCtrl) {}

    // Set in the template.
    Engine::Button* btnBack = nullptr;
    LanguageSvCtrl* svCtrl = nullptr;

    void OnBackClicked();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;

    void Awake() override;
    void OnAnimationIn() override;
};

}  // namespace Tarnwick::UI::UIForms
