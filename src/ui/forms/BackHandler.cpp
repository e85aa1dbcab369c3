/*
 * Turns an Escape press into an action on the manager's current form. Update filters by key and
 * CanBack, then hands the form to Act, which picks the action by the form's type name. Act can
 * also be called directly, and then neither filter applies.
 */
#include "ui/forms/BackHandler.h"

#include <string_view>

#include "engine/input/Input.h"
#include "ui/forms/FormHooks.h"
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
    // A direct call may come before Start has filled the field, hence the separate lookup.
    Manager::UIManager* manager = uiManager != nullptr ? uiManager : GetComponent<Manager::UIManager>();
    if (manager == nullptr) return;
    const std::string_view name = form.TypeName();
    // An empty hook falls back to closing the current form, which is the manager's choice and not
    // necessarily the form passed in.
    const auto run = [&](const FormHooks::FormAction& hook) {
        if (hook)
            hook(form);
        else
            manager->CloseCurrentForm(false);
    };
    if (name == "GameUIForm") {
        if (!FormHooks::IsDailyChallengeMode()) {
            manager->ShowUIForm("QuitConfirmUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
        } else if (FormHooks::gameScreenBack) {
            // Bypasses the fallback above, so an empty hook leaves the game screen open.
            FormHooks::gameScreenBack(form);
        }
    } else if (name == "EndScreenUIForm" || name == "DailyChallengeEndScreenUIForm") {
        // The level end screens are left only through their own buttons.
    } else if (name == "ClaimRewardUIForm") {
        run(FormHooks::claimRewardBack);
    } else if (name == "LanguageUIForm") {
        run(FormHooks::languageBack);
    } else if (name == "ReviewUIForm") {
        run(FormHooks::reviewBack);
    } else if (name == "DailyChallengeCalendarUIForm") {
        run(FormHooks::calendarBack);
    } else if (name == "RankUpAnimUIForm") {
        run(FormHooks::rankUpBack);
    } else {
        manager->CloseCurrentForm(false);
    }
}

}  // namespace Tarnwick::UI
