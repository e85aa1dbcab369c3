#pragma once
// AbstractUIPanel: the base of a full-screen panel of the panel manager. The panel's root object
// carries its own canvas (drawn by the order the manager gives it) and canvas group. Showing activates
// it, lets it swallow taps without taking them, and plays its show animation, which must end with
// OnAnimationInEnd (from then on it takes taps); hiding plays the hide animation, which must end with
// OnAnimationOutEnd (the callback runs, then the object goes inactive).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "ui/panels/ShowType.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Quillon::UI {

class UIManager;

class AbstractUIPanel : public Engine::Component {
  public:
    using Callback = std::function<void()>;

    std::int32_t SortOrder = 0;
    bool IsShow = false;
    Engine::CanvasGroup* CanvasGroup = nullptr;
    Engine::RectTransform* CanvasRect = nullptr;
    Engine::Canvas* Canvas = nullptr;
    // How the panel was last shown (written by the manager before the initialiser runs).
    Quillon::UI::ShowType ShowType = Quillon::UI::ShowType::HideAndShow;

    // Shown and its group interactable.
    bool CanInteract() const;
    // The panel manager.
    static UIManager& UI();

    // Panels answering true survive ClearAll.
    virtual bool DontDestroyOnClear() const { return false; }
    // A hook for panels' own sounds; the manager does not read it.
    virtual bool ShowHideSound() const { return true; }
    // Called right before each OnShow the manager starts on a panel that becomes current.
    virtual void BeforeShow() {}
    // The back key, while this panel is current and can interact.
    virtual void OnESCClick() = 0;
    // Plays the show animation; must end by calling OnAnimationInEnd.
    virtual void OnAnimationIn() = 0;
    // Plays the hide animation; must end by calling OnAnimationOutEnd(callback).
    virtual void OnAnimationOut(Callback callback) = 0;
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd(Callback callback);

    void OnShow();
    void OnHide(Callback callback = {});
    void SetSortOrder(std::int32_t order);
    // Runs action on this panel as a T; a panel that is not a T is a programming error (logged).
    template <class T>
    void UpdateData(const std::function<void(T&)>& action) {
        if (!action) return;
        if (T* self = dynamic_cast<T*>(this)) {
            action(*self);
        } else {
            Engine::Log::Error("AbstractUIPanel: {} is not a {}", TypeName(), T::kTypeName);
        }
    }

  protected:
    // The creation step: takes the canvas (own sorting on, layer "UI"), the group and the rectangle.
    // Subclasses that override Awake call this first.
    void Awake() override;
};

}  // namespace Quillon::UI
