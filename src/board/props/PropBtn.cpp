/*
 * Turns a tap on the object's button into a virtual OnBtnClicked call and draws the count badge
 * for the props built on it; Awake must run first, since it finds the button.
 */
#include "board/props/PropBtn.h"

#include "board/screen/GameUIForm.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

void PropBtn::Awake() {
    btn = GetComponent<Engine::Button>();
    if (btn == nullptr) {
        Engine::Log::Warning("{}: no Button on its object; it cannot be tapped", TypeName());
        return;
    }
    // The listener holds a Ref and checks it at each click, so a click that outlives the prop does
    // nothing.
    Engine::Ref<PropBtn> self(this);
    btn->onClick.AddListener([self] {
        if (PropBtn* prop = self.Get()) prop->OnBtnClicked();
    });
}

void PropBtn::SetActive(bool value) {
    // Refreshed before the object is switched, so a button coming into view already carries the
    // current count.
    UpdateBtn();
    GetObject().SetActive(value);
}

void PropBtn::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(cgBox);
    map.Remap(txt);
}

std::string PropBtn::BadgeText(int count) {
    return count <= 0 ? "AD" : std::to_string(count);
}

void PropBtn::ShowBadge(int count) {
    if (cgBox != nullptr) cgBox->SetAlpha(1.0f);
    if (txt != nullptr) txt->SetText(BadgeText(count));
}

void PropBtn::ShowMsg(const std::string& key) {
    if (auto* msg = Manager::UIManager::I().PopMsgHandler()) msg->ShowMsgKey(key);
}

}  // namespace Tarnwick::UI::UIComponents::PropBtn
