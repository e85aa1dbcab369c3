#pragma once
// RankHelpUIForm: a still pop-up explaining the weekly ladder and its prizes; Back closes it.
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
}

namespace Tarnwick::UI::UIForms {

class RankHelpUIForm : public FadeUIForm {
    ENGINE_COMPONENT(RankHelpUIForm)

  public:
    RankHelpUIForm() = default;
    RankHelpUIForm(const RankHelpUIForm& other) : FadeUIForm(other), btnBack(other.btnBack) {}

    Engine::Button* btnBack = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void OnAnimationIn() override;
    void Awake() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
};

}  // namespace Tarnwick::UI::UIForms
