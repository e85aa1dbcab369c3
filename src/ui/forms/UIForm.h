#pragma once
// UIForm: the base of every screen of the game. The form's root object carries its own canvas (drawn
// by the order the form manager gives it), a canvas group and its rectangle. The manager shows it with
// OnShow, which runs the show animation (ending in OnAnimationInEnd: from then on its controls take
// taps), and hides it with OnHide, whose animation ends in OnAnimationOutEnd (the object goes inactive,
// or is destroyed). Screens read the argument of their last showing from Data.
#include <any>
#include <cstdint>

#include "engine/core/Component.h"
#include "ui/forms/UIFormTypeEnum.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Tarnwick::UI {

class UIForm : public Engine::Component {
  public:
    UIForm() = default;
    // A copied form takes its parts afresh when it wakes and starts hidden.
    UIForm(const UIForm& other) : Engine::Component(other) {}

    std::int32_t SortOrder = 0;
    Engine::CanvasGroup* CanvasGroup = nullptr;
    Engine::RectTransform* RectTransform = nullptr;
    Engine::Canvas* Canvas = nullptr;
    UIFormTypeEnum Type = UIFormTypeEnum::Default;
    bool IsOnShow = false;
    // The argument of the last ShowUIForm (empty for none): screens std::any_cast it.
    std::any Data;

    // Activates the form, lets it swallow taps without taking them, and plays the show animation.
    void OnShow();
    // Plays the hide animation; the form swallows taps until it ends. destroy: the object goes too.
    void OnHide(bool destroy = false);
    // The drawing order, on the form's canvas too.
    void SetSortOrder(std::int32_t order);

    // The back key on this form when it is the current one: its own action, or false when it has none
    // (then the back-key handler's rule for it applies: a pop-up or page closes).
    virtual bool OnBackKey() { return false; }
    // The form manager applied shop background id (the game screen's leaves follow it).
    virtual void OnBackgroundChanged(int /*id*/) {}

  protected:
    // The creation step: takes the canvas (own sorting on, layer "UI"), the group and the rectangle.
    // Screens that extend it call it first.
    void Awake() override;
    // Plays the show animation and ends by calling OnAnimationInEnd.
    virtual void OnAnimationIn() = 0;
    // Plays the hide animation and ends by calling OnAnimationOutEnd(destroy).
    virtual void OnAnimationOut(bool destroy) = 0;
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd(bool destroy);

  private:
    void SetGroup(bool blocksRaycasts, bool interactable);
};

}  // namespace Tarnwick::UI
