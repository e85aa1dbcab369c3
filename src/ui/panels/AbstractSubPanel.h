#pragma once
// AbstractSubPanel: the base of a sub-panel that a panel switches between (tabs of one screen) through
// its SubUIPanelsCtrl. It shows and hides like a panel, with its own canvas group but no canvas or
// drawing order of its own.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Engine {
class CanvasGroup;
}

namespace Quillon::UI {

class SubUIPanelsCtrl;
class UIManager;

class AbstractSubPanel : public Engine::Component {
  public:
    using Callback = std::function<void()>;

    bool IsShow = false;
    Engine::CanvasGroup* CanvasGroup = nullptr;
    // The controller that made this sub-panel.
    SubUIPanelsCtrl* SubUI = nullptr;

    bool CanInteract() const;
    static UIManager& UI();

    // Never called by the framework for sub-panels; a hook for their own code.
    virtual void BeforeShow() {}
    virtual void OnAnimationIn() = 0;
    virtual void OnAnimationOut(Callback callback) = 0;
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd(Callback callback);

    void OnShow();
    void OnHide(Callback callback = {});
    template <class T>
    void UpdateData(const std::function<void(T&)>& action) {
        if (!action) return;
        if (T* self = dynamic_cast<T*>(this)) {
            action(*self);
        } else {
            Engine::Log::Error("AbstractSubPanel: {} is not a {}", TypeName(), T::kTypeName);
        }
    }

  protected:
    // The creation step: takes the canvas group. Overrides call this first.
    void Awake() override;
};

}  // namespace Quillon::UI
