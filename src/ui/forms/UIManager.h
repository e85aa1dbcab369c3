#pragma once
// UIManager (Tarnwick::Manager): the game's form manager. Every screen is a form made once from its
// template ("UI_" + its class name) under one of the screen roots, kept in a registry, and shown on a
// stack: a page hides every other form, a pop-up leaves the forms under it as they are, and each form
// shown over the current one draws 5 orders above it. Closing the top form brings back the nearest
// page under it and every pop-up above that page. The manager also owns the background picture, the
// input blocker of timed actions (DelayToDo), the advert blocker, the back key (BackHandler) and the
// message box (PopMsgHandler). A component singleton made from the template "UI_UIManager".
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIFormTypeEnum.h"
#include "ui/forms/UIRootEnum.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick::Manager {

class UIManager : public Quillon::Common::MonoSingleton<UIManager> {
    ENGINE_COMPONENT(UIManager)

  public:
    using UIForm = UI::UIForm;
    using UIFormTypeEnum = UI::UIFormTypeEnum;
    using UIRootEnum = UI::UIRootEnum;

    UIManager() = default;
    // A copy (the template instantiated twice) starts with an empty stack and registry.
    UIManager(const UIManager& other);

    // The manager, made from "UI_UIManager" on first use (a plain one, logged, without that template).
    static UIManager& I();
    static void Init();

    // Shows a T on top; null (logged) when its template is missing or lacks the T component.
    template <class T>
    T* ShowUIForm(UIFormTypeEnum eUIType = UIFormTypeEnum::Default, UIRootEnum eUIRoot = UIRootEnum::SafeArea,
                  std::any data = {});
    // The same by class name, for forms whose type the caller does not know.
    UIForm* ShowUIForm(std::string_view formName, UIFormTypeEnum eUIType = UIFormTypeEnum::Default,
                       UIRootEnum eUIRoot = UIRootEnum::SafeArea, std::any data = {});
    // Closes the top form and re-shows what it covered.
    void CloseCurrentForm(bool destroy = false);
    // The registered T (exact class), or a new one, not registered; null when it cannot be made.
    template <class T>
    T* GetUIForm(UIRootEnum eUIRoot = UIRootEnum::SafeArea);
    UIForm* GetUIForm(std::string_view formName, UIRootEnum eUIRoot = UIRootEnum::SafeArea);
    // The registered T, if any; never creates.
    template <class T>
    bool TryGetUIForm(T*& form) const;
    bool TryGetUIForm(std::string_view formName, UIForm*& form) const;
    // Closes forms down to the game screen ("GameUIForm"), which becomes current.
    void BackToGame();
    // Runs callback after time seconds of game time, with taps blocked meanwhile when blockRaycast.
    void DelayToDo(float time, std::function<void()> callback, bool blockRaycast = true);
    void SetADBlocker(bool active);
    // Applies shop background id: reported, shown (full brightness for 0, else 0.8), leaves updated.
    void ChangeBackground(int id);
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite, float brightness);

    UIForm* CurrentUIForm() const { return currentUIForm.Get(); }
    UI::PopMsgHandler* PopMsgHandler() const { return popMsgHandler.Get(); }
    UI::BackHandler* BackHandler() const { return backHandler.Get(); }
    // A handler component on the manager's object or among its children (the coin counter, the
    // fireworks), or null.
    template <class T>
    T* GetHandler() const {
        if (T* own = GetObject().GetComponent<T>()) return own;
        return GetObject().GetComponentInChildren<T>(true);
    }
    // The parent object of a root (made plainly if the template lacked it).
    Engine::Object* Root(UIRootEnum root);
    // The stack, bottom first, and the registry in order of first showing (tests and tools).
    std::vector<UIForm*> ShowFormStack() const;
    std::vector<UIForm*> RegisteredForms() const;
    // Whether the input blocker is up (tests and scripts).
    bool Blocking() const;

    // Set in the template.
    Engine::Image* imgBg = nullptr;
    std::vector<Engine::Object*> uiRootList;
    Engine::Object* blocker = nullptr;
    Engine::Object* adBlocker = nullptr;
    Engine::Object* topLayer = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void GetAwake() override;
    void OnApplicationFocus(bool focused) override;

  private:
    UIForm* NewUIForm(std::string_view formName, UIRootEnum eUIRoot);
    void HideAllExceptCurrent();
    void HandleAllFormsAfterClose();
    void PruneDead();
    void Register(UIForm* form);
    void EnsureParts();
    Engine::Object* MakeCover(const char* name, int sortingOrder);
    void SetBlocker(bool on);
    Engine::Routine DelayCo(float time, std::function<void()> callback, bool blockRaycast);

    std::vector<Engine::Ref<UIForm>> showFormStack;
    std::map<UIRootEnum, Engine::Object*> uiRootDic;
    std::vector<Engine::Ref<UIForm>> UIForms;
    Engine::Ref<UIForm> currentUIForm;
    Engine::Ref<UI::PopMsgHandler> popMsgHandler;
    Engine::Ref<UI::BackHandler> backHandler;
    int blockingDelays = 0;
};

template <class T>
T* UIManager::ShowUIForm(UIFormTypeEnum eUIType, UIRootEnum eUIRoot, std::any data) {
    return dynamic_cast<T*>(ShowUIForm(T::kTypeName, eUIType, eUIRoot, std::move(data)));
}

template <class T>
T* UIManager::GetUIForm(UIRootEnum eUIRoot) {
    return dynamic_cast<T*>(GetUIForm(T::kTypeName, eUIRoot));
}

template <class T>
bool UIManager::TryGetUIForm(T*& form) const {
    UIForm* found = nullptr;
    form = TryGetUIForm(T::kTypeName, found) ? dynamic_cast<T*>(found) : nullptr;
    return form != nullptr;
}

}  // namespace Tarnwick::Manager
