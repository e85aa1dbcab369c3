#include "ui/forms/BackHandler.h"

#include <string_view>

#include "engine/input/Input.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI {

void BackHandler::Start() {
    uiManager = GetComponent<Manager::UIManager>();
}

void BackHandler::Update() {
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape) || !CanBack) return;
    // Looks again if Start found no manager, and gives up quietly for this press if there is still
    // none.
    if (uiManager == nullptr) uiManager = GetComponent<Manager::UIManager>();
    if (uiManager == nullptr) return;
    if (UIForm* current = uiManager->CurrentUIForm()) Act(*current);
}

void BackHandler::Act(UIForm& form) {
    Manager::UIManager* manager = uiManager != nullptr ? uiManager : GetComponent<Manager::UIManager>();
    if (manager == nullptr) return;
    const std::string_view name = form.TypeName();
    if (name == "GameUIForm") {
        // The game screen acts itself only in the daily challenge; in normal mode the key asks to quit.
        if (!form.OnBackKey())
            manager->ShowUIForm("QuitConfirmUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
    } else if (name == "EndScreenUIForm" || name == "DailyChallengeEndScreenUIForm") {
        // The level end screens are left only through their own buttons.
    } else if (!form.OnBackKey()) {
        manager->CloseCurrentForm(false);
    }
}

}  // namespace Tarnwick::UI
