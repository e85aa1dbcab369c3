/*
 * Keeps the game's forms in two lists: UIForms, the registry searched by class name so a form can
 * be reused, and showFormStack, the order of showing. ShowUIForm finds or makes a form, gives it
 * its order and data, shows it and pushes it; CloseCurrentForm and BackToGame pop entries and show
 * again what should be visible. currentUIForm follows the top of the stack and sets the next
 * drawing order. GetAwake fills the root table and then makes whatever parts the template lacks,
 * and timed actions share one input blocker through a count.
 */
#include "ui/forms/UIManager.h"

#include <algorithm>
#include <string>

#include "context/GameContext.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Waits.h"
#include "engine/template/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"

namespace Tarnwick::Manager {

namespace {

// Above every form: forms climb by 5 per showing from 0, which would take a very long session to reach.
constexpr int kTopLayerOrder = 100000;
// A higher order draws later: messages over the top layer, the input blocker over messages, the
// advert blocker over all of them. These orders go only to parts made here; parts from the
// template keep their own.
constexpr int kMessageOrder = 100010;
constexpr int kBlockerOrder = 100020;
constexpr int kAdBlockerOrder = 100030;

bool IsGameScreen(const UI::UIForm& form) {
    return form.TypeName() == "GameUIForm";
}

}  // namespace

// The copied pointers still name the original's parts until RemapReferences moves them to the
// copy's. The root table and both handlers are left out, since GetAwake fills them again.
UIManager::UIManager(const UIManager& other)
    : Quillon::Common::MonoSingleton<UIManager>(other),
      imgBg(other.imgBg),
      uiRootList(other.uiRootList),
      blocker(other.blocker),
      adBlocker(other.adBlocker),
      topLayer(other.topLayer) {}

void UIManager::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(imgBg);
    for (Engine::Object*& root : uiRootList) map.Remap(root);
    map.Remap(blocker);
    map.Remap(adBlocker);
    map.Remap(topLayer);
}

UIManager& UIManager::I() {
    Init();
    return *instance.Get();
}

// Does nothing while an instance exists. Without the template, or with one that lacks the
// component, a manager is still added, so I() has something to return.
void UIManager::Init() {
    if (!IsNull()) return;
    Engine::Object* object = nullptr;
    if (auto prefab = Engine::AssetUtils::LoadAsset<Engine::Template>("UI_UIManager")) {
        object = prefab->Instantiate(nullptr);
    } else {
        Engine::Log::Error("UIManager: no template \"UI_UIManager\"; a plain form manager is made");
        object = Engine::Object::Create("UIManager");
    }
    UIManager* made = object->GetComponent<UIManager>();
    if (made == nullptr) {
        if (object->Name() != "UIManager") object->SetName("UIManager");
        made = object->AddComponent<UIManager>();
    }
    // An instance made here is the instance even before its object has woken.
    if (IsNull()) instance = Engine::Ref<UIManager>(made);
}

void UIManager::GetAwake() {
    if (GetObject().Parent() == nullptr) GetObject().DontDestroyOnLoad();
    popMsgHandler = GetComponent<UI::PopMsgHandler>();
    backHandler = GetComponent<UI::BackHandler>();
    if (imgBg != nullptr) imgBg->GetObject().SetActive(false);
    for (Engine::Object* root : uiRootList) {
        if (root == nullptr) continue;
        const auto value = UI::ParseUIRoot(root->Name());
        if (!value) {
            // The misnamed root is left out of the table, and EnsureParts then makes a plain one
            // for the name that is still missing.
            Engine::Log::Error(
                "UIManager: root \"{}\" is not a UIRootEnum name (SafeArea, Background, FullScreenArea)",
                root->Name());
            continue;
        }
        uiRootDic[*value] = root;
    }
    // Runs after the loop, because a root not yet in the table would be taken for missing and made
    // a second time.
    EnsureParts();
}

Engine::Object* UIManager::MakeCover(const char* name, int sortingOrder) {
    Engine::Object* cover = Engine::Object::Create(name, &GetObject());
    cover->Rect().StretchToParent();
    auto* canvas = cover->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    // The image is fully transparent, so a raised cover does not change the picture.
    cover->AddComponent<Engine::Image>()->SetColor(Engine::Colors::Clear);
    return cover;
}

void UIManager::EnsureParts() {
    // A damaged or missing template still gives a working manager: what it lacks is made plainly.
    if (GetComponent<Engine::Canvas>() == nullptr) GetObject().AddComponent<Engine::Canvas>();
    // Called for its side effect: Root makes each root that the table does not hold.
    for (std::size_t i = 0; i < UI::kUIRootNames.size(); ++i) Root(static_cast<UIRootEnum>(i));
    if (blocker == nullptr) {
        Engine::Log::Warning("UIManager: no blocker in the template; a plain one is made");
        blocker = MakeCover("Blocker", kBlockerOrder);
        blocker->SetActive(false);
    }
    if (adBlocker == nullptr) {
        Engine::Log::Warning("UIManager: no advert blocker in the template; a plain one is made");
        adBlocker = MakeCover("ADBlocker", kAdBlockerOrder);
        adBlocker->SetActive(false);
    }
    if (topLayer == nullptr) {
        topLayer = Engine::Object::Create("TopLayer", &GetObject());
        topLayer->Rect().StretchToParent();
        auto* canvas = topLayer->AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kTopLayerOrder);
    }
    if (popMsgHandler.Get() == nullptr) popMsgHandler = GetObject().AddComponent<UI::PopMsgHandler>();
    if (popMsgHandler->MsgText == nullptr || popMsgHandler->cg == nullptr) {
        Engine::Log::Warning("UIManager: no message box in the template; a plain one is made");
        Engine::Object* box = Engine::Object::Create("MsgBox", &GetObject());
        box->Rect().SetSize({900.0f, 170.0f});
        auto* canvas = box->AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kMessageOrder);
        auto* group = box->AddComponent<Engine::CanvasGroup>();
        auto* panel = box->AddComponent<Engine::Image>();
        panel->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
        panel->SetRaycastTarget(false);
        Engine::Object* label = Engine::Object::Create("MsgText", box);
        label->Rect().StretchToParent();
        auto* text = label->AddComponent<Engine::Text>();
        text->SetFontSize(52.0f);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        // Bind also hides the box. The handler's Awake cannot do that while cg is null, as HideBox
        // then returns at once.
        popMsgHandler->Bind(text, group);
    }
    if (backHandler.Get() == nullptr) backHandler = GetObject().AddComponent<UI::BackHandler>();
}

Engine::Object* UIManager::Root(UIRootEnum root) {
    auto it = uiRootDic.find(root);
    // A root already being destroyed counts as missing, and its entry is replaced below.
    if (it != uiRootDic.end() && it->second != nullptr && !it->second->IsDestroying()) return it->second;
    const std::string name(UI::UIRootName(root));
    Engine::Log::Warning("UIManager: no root \"{}\" in the template; a plain one is made", name);
    Engine::Object* made = Engine::Object::Create(name, &GetObject());
    made->Rect().StretchToParent();
    // Only this root shrinks to the safe area; the others fill the manager's rectangle.
    if (root == UIRootEnum::SafeArea) made->AddComponent<UI::UIAdaptScreenSafeArea>();
    uiRootDic[root] = made;
    return made;
}

// --- Forms ---

void UIManager::PruneDead() {
    // A form marked for destruction may still resolve through its Ref, so both states are tested.
    // CloseCurrentForm relies on this when it uses the top entry without a null check.
    const auto dead = [](const Engine::Ref<UIForm>& r) { return r.Get() == nullptr || r->IsDestroying(); };
    std::erase_if(UIForms, dead);
    std::erase_if(showFormStack, dead);
}

void UIManager::Register(UIForm* form) {
    const bool known =
        std::any_of(UIForms.begin(), UIForms.end(), [form](const auto& r) { return r.Get() == form; });
    if (!known) UIForms.emplace_back(form);
}

UI::UIForm* UIManager::NewUIForm(std::string_view formName, UIRootEnum eUIRoot) {
    const std::string location = "UI_" + std::string(formName);
    auto prefab = Engine::AssetUtils::LoadAsset<Engine::Template>(location);
    if (prefab == nullptr) {
        Engine::Log::Error("UIManager: no form template \"{}\"", location);
        return nullptr;
    }
    Engine::Object* object = prefab->Instantiate(Root(eUIRoot));
    // The root may carry several components derived from UIForm, so the exact class name picks
    // one. If none matches, the new object is destroyed instead of being left under the root.
    std::vector<UIForm*> forms;
    object->GetComponents(forms);
    for (UIForm* form : forms)
        if (form->TypeName() == formName) return form;
    Engine::Log::Error("UIManager: the template \"{}\" has no {} on its root", location, formName);
    object->Destroy();
    return nullptr;
}

// A form made here can be found by TryGetUIForm only after ShowUIForm or BackToGame has registered
// it.
UI::UIForm* UIManager::GetUIForm(std::string_view formName, UIRootEnum eUIRoot) {
    UIForm* form = nullptr;
    if (TryGetUIForm(formName, form)) return form;
    return NewUIForm(formName, eUIRoot);
}

bool UIManager::TryGetUIForm(std::string_view formName, UIForm*& form) const {
    for (const auto& ref : UIForms) {
        UIForm* candidate = ref.Get();
        if (candidate != nullptr && !candidate->IsDestroying() && candidate->TypeName() == formName) {
            form = candidate;
            return true;
        }
    }
    form = nullptr;
    return false;
}

UI::UIForm* UIManager::ShowUIForm(std::string_view formName, UIFormTypeEnum eUIType, UIRootEnum eUIRoot,
                                  std::any data) {
    PruneDead();
    UIForm* current = currentUIForm.Get();
    // Over a current form at order 10 the new one gets 15; with no current form it gets 0.
    const std::int32_t order = current != nullptr ? current->SortOrder + 5 : 0;
    UIForm* form = GetUIForm(formName, eUIRoot);
    // A form that cannot be made leaves the stack and the current form as they were.
    if (form == nullptr) return nullptr;
    form->Type = eUIType;
    // The type, data and order are set before OnShow, so code that runs during the showing already
    // sees them.
    form->Data = std::move(data);
    form->SetSortOrder(order);
    form->OnShow();
    // There is no check for duplicates: a form shown twice has two entries, and closing it once
    // without destroy leaves the lower one.
    showFormStack.emplace_back(form);
    Register(form);
    // Must be set before HideAllExceptCurrent, which spares only this form.
    currentUIForm = form;
    if (eUIType == UIFormTypeEnum::Default) HideAllExceptCurrent();
    return form;
}

void UIManager::HideAllExceptCurrent() {
    const std::vector<Engine::Ref<UIForm>> forms = UIForms;  // a hide may show or close forms
    for (const auto& ref : forms) {
        UIForm* form = ref.Get();
        // The current form is read again on every turn, since a hide that shows another form
        // changes it.
        if (form != nullptr && form != currentUIForm.Get()) form->OnHide(false);
    }
}

void UIManager::CloseCurrentForm(bool destroy) {
    PruneDead();
    if (showFormStack.empty()) {
        Engine::Log::Warning("UIManager: CloseCurrentForm with no form shown");
        return;
    }
    UIForm* top = showFormStack.back().Get();
    // Popped before OnHide, so a form shown during the hide is not the entry removed here.
    showFormStack.pop_back();
    top->OnHide(destroy);
    // Without destroy the form stays in the registry, and the next showing uses the same object.
    if (destroy) {
        // A form on its way out cannot be shown again from lower down the stack either.
        std::erase_if(UIForms, [top](const auto& r) { return r.Get() == top; });
        std::erase_if(showFormStack, [top](const auto& r) { return r.Get() == top; });
    }
    // The hide may have ended other forms too; the entry that becomes current must be a live one.
    PruneDead();
    if (showFormStack.empty()) {
        currentUIForm.Reset();
        return;
    }
    currentUIForm = showFormStack.back();
    HandleAllFormsAfterClose();
}

// Walks from the top of the stack down to the nearest page. With page A, page B and pop-up C on
// the stack, C and then B are shown if hidden, and the walk stops, so A stays hidden. Forms
// already on show are skipped and do not play their animation again. The copy keeps the iterators
// valid if OnShow changes the stack.
void UIManager::HandleAllFormsAfterClose() {
    const std::vector<Engine::Ref<UIForm>> stack = showFormStack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        UIForm* form = it->Get();
        if (form == nullptr) continue;
        if (!form->IsOnShow) form->OnShow();
        if (form->Type == UIFormTypeEnum::Default) break;
    }
}

void UIManager::BackToGame() {
    PruneDead();
    // With the game screen at the bottom and two forms above it, both are popped, hidden if on
    // show and kept in the registry. The game screen's own entry stays.
    while (!showFormStack.empty()) {
        UIForm* top = showFormStack.back().Get();
        if (top != nullptr && IsGameScreen(*top)) {
            currentUIForm = top;
            if (!top->IsOnShow) top->OnShow();
            return;
        }
        showFormStack.pop_back();
        if (top != nullptr && top->IsOnShow) top->OnHide(false);
    }
    // Reached only with an empty stack, when no game screen was on it. If none can be made either,
    // the current form becomes null.
    UIForm* game = GetUIForm("GameUIForm", UIRootEnum::SafeArea);
    currentUIForm = game;
    if (game == nullptr) return;
    game->OnShow();
    // On the stack and registered, so the pop-ups shown over it later close back to it.
    showFormStack.emplace_back(game);
    Register(game);
}

std::vector<UI::UIForm*> UIManager::ShowFormStack() const {
    std::vector<UIForm*> out;
    for (const auto& ref : showFormStack)
        if (UIForm* form = ref.Get()) out.push_back(form);
    return out;
}

std::vector<UI::UIForm*> UIManager::RegisteredForms() const {
    std::vector<UIForm*> out;
    for (const auto& ref : UIForms)
        if (UIForm* form = ref.Get()) out.push_back(form);
    return out;
}

// --- Blockers, delays, background ---

bool UIManager::Blocking() const {
    return blocker != nullptr && blocker->ActiveSelf();
}

void UIManager::SetBlocker(bool on) {
    if (blocker != nullptr) blocker->SetActive(on);
}

void UIManager::DelayToDo(float time, std::function<void()> callback, bool blockRaycast) {
    StartRoutine(DelayCo(time, std::move(callback), blockRaycast));
}

Engine::Routine UIManager::DelayCo(float time, std::function<void()> callback, bool blockRaycast) {
    // Overlapping delays share the blocker: it goes only when the last blocking one is over, also
    // when a routine is stopped or its callback throws (the guard leaves with the routine's frame).
    struct BlockGuard {
        UIManager* manager;
        bool active;
        ~BlockGuard() {
            // The token tells whether the manager still lives. A routine frame that outlasts it
            // must not touch the count or the blocker.
            if (!active || !Engine::Lifetime::IsAlive(token)) return;
            manager->blockingDelays = std::max(0, manager->blockingDelays - 1);
            // With delays of 1 s and 3 s started together, the count falls from 2 to 1 after the
            // first and the blocker stays up; it goes at 3 s, when the count reaches 0.
            if (manager->blockingDelays == 0) manager->SetBlocker(false);
        }
        std::uint64_t token;
    };
    // The values follow the order of the members: manager, active, token.
    BlockGuard guard{this, blockRaycast, LifeToken()};
    if (blockRaycast) {
        ++blockingDelays;
        SetBlocker(true);
    }
    co_await Engine::WaitSeconds(time);
    // The guard is still in place here, so with blockRaycast taps stay blocked until the callback
    // has returned.
    if (callback) callback();
}

void UIManager::SetADBlocker(bool active) {
    if (adBlocker != nullptr) adBlocker->SetActive(active);
}

void UIManager::OnApplicationFocus(bool focused) {
    // An advert that comes back without a result must not leave the screen blocked.
    if (focused) SetADBlocker(false);
}

void UIManager::SetBackground(std::shared_ptr<Engine::Sprite> sprite, float brightness) {
    if (imgBg == nullptr) return;
    // Brightness is a grey tint with full alpha: 0.8 gives (0.8, 0.8, 0.8, 1).
    imgBg->SetColor(Engine::Color(brightness, brightness, brightness, 1.0f));
    // GetAwake switched the picture off, so it first appears with this call.
    imgBg->GetObject().SetActive(true);
    imgBg->SetSprite(std::move(sprite));
}

void UIManager::ChangeBackground(int id) {
    GameContext::Analytics().OnChangeBackground(id);
    SetBackground(UI::FormHooks::GetBackgroundSprite(id), id == 0 ? 1.0f : 0.8f);
    // Told last, so the new picture is already set when the game screen reacts to the id.
    if (UIForm* game = GetUIForm("GameUIForm", UIRootEnum::SafeArea)) game->OnBackgroundChanged(id);
}

}  // namespace Tarnwick::Manager
