#pragma once
// ClaimRewardUIForm: the page that presents a bottle skin or background the shop has just drawn for
// coins. A copy of the drawn item's view rises into the middle, turns over like a card in front of a
// halo and waits for Claim, which closes the page and brings the shop's list to the new item.
//
// Its data is the drawn item's view: its Engine::Object* (or any component on it), or a Showing that
// also names the play to ask which item it is (the real shop's without one).
#include "board/end/IEndScreenPlay.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class CanvasGroup;
class Object;
}  // namespace Engine

namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIForms {

class ClaimRewardUIForm : public FadeUIForm {
    ENGINE_COMPONENT(ClaimRewardUIForm)

  public:
    // The back key claims, as the button does.
    bool OnBackKey() override {
        OnClaimClicked();
        return true;
    }
    struct Showing {
        Engine::Object* item = nullptr;
        EndSreen::IEndScreenPlay* play = nullptr;
    };

    ClaimRewardUIForm() { fadeTime = 0.2f; }
    // A copy keeps its template references (remapped), not the shown item.
    ClaimRewardUIForm(const ClaimRewardUIForm& other);

    // Set in the template.
    Engine::Object* reward = nullptr;  // holds the shown item
    Engine::Button* btnClaim = nullptr;
    Engine::Object* halo = nullptr;
    // Optional: the heading, "new_skin" or "new_background" by the item's kind ("new_item" otherwise).
    LocalizedText* txtTitle = nullptr;
    // The halo's fade group, taken when the form is created.
    Engine::CanvasGroup* cgHalo = nullptr;
    Engine::Tween haloTween;
    // The shown copy of the shop item.
    Engine::Object* item = nullptr;
    // The rise-and-turn of the current showing.
    Engine::Sequence rewardSq;

    // Claim (and the back key): closes the page and scrolls the shop to the item.
    void OnClaimClicked();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnDisable() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
    Engine::Object* ItemFromData() const;
    EndSreen::IEndScreenPlay& Play() const;
};

}  // namespace Tarnwick::UI::UIForms
