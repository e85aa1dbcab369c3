#pragma once
// UIManager (Quillon::UI): the framework's panel stack. It makes panels from templates by class name
// and keeps every panel it made (the registry) and a stack of those shown, current on top; gives each
// newly shown panel a drawing order 5 above the current one; sequences show and hide animations;
// blocks taps while a panel is set up; and turns the back key into the current panel's OnESCClick.
// A component singleton that lives across scene changes. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/template/Template.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/DefaultPanelLoader.h"
#include "ui/panels/IPanelLoader.h"
#include "ui/panels/ShowType.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Quillon::UI {

class UIManager : public Quillon::Common::MonoSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager)

  public:
    UIManager();
    // A copy (a template instantiated twice) starts with an empty stack and registry.
    UIManager(const UIManager& other);

    // Shows a T on top of the stack (made from its template the first time) and returns it; null,
    // logged, when T has no template.
    template <class T>
    T* ShowUI(ShowType eUIType = ShowType::HideAndShow, const std::function<void(T&)>& onInit = {});
    // Shows a T outside the stack at order 900; it never becomes current and closes itself.
    template <class T>
    void ShowUIUnmanagable(const std::function<void(T&)>& onInit = {});
    // Closes the top panel and brings back the one under it.
    void Back();
    // Closes the top panel, then shows a T as the first of a new stack (order 1).
    template <class T>
    void BackThenShow(const std::function<void(T&)>& onInit = {});
    // Hides the panel under the top one and takes it off the stack.
    void HideSecond();
    // Closes panels from the top down to the first T, which becomes current.
    template <class T>
    void HideAllExcept();
    // The first T the manager made, or null.
    template <class T>
    T* GetUI() const;
    // Destroys every panel not kept by DontDestroyOnClear, forgets all, stops the delayed actions.
    void ClearAll();
    // Runs callback after time seconds of game time, blocking taps meanwhile when blockRaycast.
    void DelayToDo(float time, std::function<void()> callback, bool blockRaycast = true);

    Engine::RectTransform* RT() const { return rt; }
    // The engine draws interface canvases without cameras; kept for scenes that ask (always null).
    Engine::Object* UICamera() const { return nullptr; }
    AbstractUIPanel* CurrentAbstractUIPanel() const { return currentPanel.Get(); }
    // The stack, bottom first, and the registry (tests and tools).
    std::vector<AbstractUIPanel*> Stack() const;
    std::vector<AbstractUIPanel*> Registry() const;

    // Set in the scene; the manager makes plain ones when they are missing.
    Engine::CanvasGroup* blockerCg = nullptr;
    Engine::Object* defaultRoot = nullptr;
    std::unique_ptr<IPanelLoader> panelLoader;

  protected:
    void GetAwake() override;
    void Update() override;

  private:
    template <class T>
    T* NewUI();
    template <class T>
    T* GetOrCreate();
    void LockInput(bool on);
    void EnsureParts();
    void Push(AbstractUIPanel* panel);
    void Register(AbstractUIPanel* panel);
    AbstractUIPanel* PopTop();
    void PruneDead();
    Engine::Routine DelayCo(float time, std::function<void()> callback, bool blockRaycast);

    std::vector<Engine::Ref<AbstractUIPanel>> showFormStack;
    std::vector<Engine::Ref<AbstractUIPanel>> uiFormsList;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* rt = nullptr;
    Engine::Ref<AbstractUIPanel> currentPanel;
    int blockingDelays = 0;
};

// --- Templates ---

template <class T>
T* UIManager::NewUI() {
    EnsureParts();
    const std::string name(T::kTypeName);
    std::shared_ptr<const Engine::Template> prefab = panelLoader ? panelLoader->LoadPrefab(name) : nullptr;
    if (prefab == nullptr) {
        Engine::Log::Error("UIManager: no panel template for {}", name);
        return nullptr;
    }
    Engine::Object* object = prefab->Instantiate(defaultRoot);
    T* panel = object->GetComponent<T>();
    if (panel == nullptr) {
        Engine::Log::Error("UIManager: the template of {} has no {} component", name, name);
        object->Destroy();
    }
    return panel;
}

template <class T>
T* UIManager::GetUI() const {
    for (const auto& ref : uiFormsList) {
        if (T* panel = dynamic_cast<T*>(ref.Get())) return panel;
    }
    return nullptr;
}

template <class T>
T* UIManager::GetOrCreate() {
    PruneDead();
    T* panel = GetUI<T>();
    return panel != nullptr ? panel : NewUI<T>();
}

template <class T>
T* UIManager::ShowUI(ShowType eUIType, const std::function<void(T&)>& onInit) {
    LockInput(true);
    AbstractUIPanel* current = currentPanel.Get();
    const std::int32_t order = current != nullptr ? current->SortOrder + 5 : 1;
    T* panel = GetOrCreate<T>();
    if (panel == nullptr) {
        LockInput(false);
        return nullptr;
    }
    panel->GetObject().SetActive(false);
    panel->ShowType = eUIType;
    if (onInit) onInit(*panel);
    panel->SetSortOrder(order);
    Push(panel);
    Register(panel);
    if (current == nullptr || eUIType == ShowType::JustShow) {
        panel->BeforeShow();
        panel->OnShow();
    } else {
        Engine::Ref<AbstractUIPanel> next(panel);
        current->OnHide([next] {
            if (AbstractUIPanel* p = next.Get()) {
                p->BeforeShow();
                p->OnShow();
            }
        });
    }
    currentPanel = Engine::Ref<AbstractUIPanel>(panel);
    LockInput(false);
    return panel;
}

template <class T>
void UIManager::ShowUIUnmanagable(const std::function<void(T&)>& onInit) {
    LockInput(true);
    T* panel = GetOrCreate<T>();
    if (panel == nullptr) {
        LockInput(false);
        return;
    }
    panel->GetObject().SetActive(false);
    panel->ShowType = ShowType::JustShow;
    if (onInit) onInit(*panel);
    panel->SetSortOrder(900);
    Register(panel);
    panel->BeforeShow();
    panel->OnShow();
    LockInput(false);
}

template <class T>
void UIManager::BackThenShow(const std::function<void(T&)>& onInit) {
    AbstractUIPanel* popped = PopTop();
    if (popped == nullptr) return;
    if (!showFormStack.empty() && popped->ShowType == ShowType::JustShow) {
        if (AbstractUIPanel* under = showFormStack.back().Get()) under->OnHide();
    }
    currentPanel.Reset();
    Engine::Ref<UIManager> self(this);
    popped->OnHide([self, onInit] {
        if (UIManager* m = self.Get()) m->ShowUI<T>(ShowType::HideAndShow, onInit);
    });
}

template <class T>
void UIManager::HideAllExcept() {
    while (!showFormStack.empty()) {
        AbstractUIPanel* top = showFormStack.back().Get();
        if (top == nullptr) {
            showFormStack.pop_back();
            continue;
        }
        if (dynamic_cast<T*>(top) != nullptr) {
            if (!top->GetObject().ActiveSelf()) top->OnShow();
            currentPanel = Engine::Ref<AbstractUIPanel>(top);
            return;
        }
        showFormStack.pop_back();
        top->OnHide();
    }
}

}  // namespace Quillon::UI
