#include "ui/panels/UIManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quillon::UI {

UIManager::UIManager() : panelLoader(std::make_unique<DefaultPanelLoader>()) {}

UIManager::UIManager(const UIManager& other)
    : Quillon::Common::MonoSingleton<UIManager>(other), panelLoader(std::make_unique<DefaultPanelLoader>()) {}

void UIManager::GetAwake() {
    canvas = GetObject().GetComponentInChildren<Engine::Canvas>(true);
    rt = canvas != nullptr ? &canvas->Rect() : nullptr;
    // Kept with its object's tree only when it is a top-level object (as the engine requires).
    if (GetObject().Parent() == nullptr) GetObject().DontDestroyOnLoad();
    // The scene's input router plays the part of the event system; it lives as long as the scene.
    Engine::InputSystem::Of(GetScene());
}

void UIManager::EnsureParts() {
    // A manager made on demand (not placed in the first scene) builds a plain canvas, root and blocker.
    if (canvas == nullptr) {
        Engine::Object* object = Engine::Object::Create("Canvas", &GetObject());
        canvas = object->AddComponent<Engine::Canvas>();
        rt = &canvas->Rect();
    }
    if (defaultRoot == nullptr) defaultRoot = &canvas->GetObject();
    if (blockerCg == nullptr) {
        Engine::Object* blocker = Engine::Object::Create("Blocker", &GetObject());
        Engine::Canvas* top = blocker->AddComponent<Engine::Canvas>();
        top->SetSortingOrder(10000);
        blocker->Rect().StretchToParent();
        Engine::Image* cover = blocker->AddComponent<Engine::Image>();
        cover->SetColor(Engine::Colors::Clear);
        blockerCg = blocker->AddComponent<Engine::CanvasGroup>();
        blockerCg->SetBlocksRaycasts(false);
    }
}

void UIManager::LockInput(bool on) {
    EnsureParts();
    // A delayed action that blocks taps keeps them blocked until it has run, whoever unlocks meanwhile.
    blockerCg->SetBlocksRaycasts(on || blockingDelays > 0);
}

void UIManager::PruneDead() {
    std::erase_if(uiFormsList, [](const Engine::Ref<AbstractUIPanel>& r) { return r.Get() == nullptr; });
    std::erase_if(showFormStack, [](const Engine::Ref<AbstractUIPanel>& r) { return r.Get() == nullptr; });
}

void UIManager::Push(AbstractUIPanel* panel) {
    showFormStack.emplace_back(panel);
}

void UIManager::Register(AbstractUIPanel* panel) {
    const bool known =
        std::any_of(uiFormsList.begin(), uiFormsList.end(),
                    [panel](const Engine::Ref<AbstractUIPanel>& r) { return r.Get() == panel; });
    if (!known) uiFormsList.emplace_back(panel);
}

AbstractUIPanel* UIManager::PopTop() {
    PruneDead();
    if (showFormStack.empty()) {
        Engine::Log::Error("UIManager: Back with no panel shown");
        return nullptr;
    }
    AbstractUIPanel* top = showFormStack.back().Get();
    showFormStack.pop_back();
    return top;
}

void UIManager::Back() {
    AbstractUIPanel* popped = PopTop();
    if (popped == nullptr) return;
    if (showFormStack.empty()) {
        currentPanel.Reset();
        popped->OnHide();
        return;
    }
    const bool reshow = popped->ShowType == ShowType::HideAndShow;
    Engine::Ref<UIManager> self(this);
    // Until the hide animation ends the closing panel stays current; it cannot interact, so the back
    // key does nothing meanwhile.
    popped->OnHide([self, reshow] {
        UIManager* m = self.Get();
        if (m == nullptr) return;
        m->PruneDead();
        if (m->showFormStack.empty()) return;
        AbstractUIPanel* top = m->showFormStack.back().Get();
        m->currentPanel = Engine::Ref<AbstractUIPanel>(top);
        top->BeforeShow();
        if (reshow) top->OnShow();
    });
}

void UIManager::HideSecond() {
    PruneDead();
    if (showFormStack.size() <= 1) return;
    Engine::Ref<AbstractUIPanel> top = showFormStack.back();
    showFormStack.pop_back();
    Engine::Ref<AbstractUIPanel> second = showFormStack.back();
    showFormStack.pop_back();
    showFormStack.push_back(top);
    if (AbstractUIPanel* p = second.Get()) p->OnHide();
}

void UIManager::ClearAll() {
    for (const auto& ref : uiFormsList) {
        AbstractUIPanel* panel = ref.Get();
        if (panel != nullptr && !panel->DontDestroyOnClear()) panel->GetObject().Destroy();
    }
    uiFormsList.clear();
    showFormStack.clear();
    StopAllRoutines();
    // A delayed action stopped while it blocked taps would otherwise leave the screen locked for good.
    if (blockingDelays > 0) {
        blockingDelays = 0;
        LockInput(false);
    }
    currentPanel.Reset();
}

void UIManager::DelayToDo(float time, std::function<void()> callback, bool blockRaycast) {
    StartRoutine(DelayCo(time, std::move(callback), blockRaycast));
}

Engine::Routine UIManager::DelayCo(float time, std::function<void()> callback, bool blockRaycast) {
    if (blockRaycast) {
        ++blockingDelays;
        LockInput(true);
    }
    co_await Engine::WaitSeconds(time);
    if (blockRaycast) {
        blockingDelays = std::max(0, blockingDelays - 1);
        LockInput(false);
    }
    if (callback) callback();
}

void UIManager::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape)) return;
    AbstractUIPanel* current = currentPanel.Get();
    if (current != nullptr && current->CanInteract()) current->OnESCClick();
}

std::vector<AbstractUIPanel*> UIManager::Stack() const {
    std::vector<AbstractUIPanel*> out;
    for (const auto& ref : showFormStack) {
        if (AbstractUIPanel* p = ref.Get()) out.push_back(p);
    }
    return out;
}

std::vector<AbstractUIPanel*> UIManager::Registry() const {
    std::vector<AbstractUIPanel*> out;
    for (const auto& ref : uiFormsList) {
        if (AbstractUIPanel* p = ref.Get()) out.push_back(p);
    }
    return out;
}

}  // namespace Quillon::UI
