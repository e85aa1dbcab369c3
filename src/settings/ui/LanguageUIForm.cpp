/*
 * Connects the language pop-up to its list and back button. Awake builds the rows once; each
 * showing then sets the reading direction and refreshes the list before the fade starts.
 */
#include "settings/ui/LanguageUIForm.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/ui/LanguageSvCtrl.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void LanguageUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnBack != nullptr) btnBack->onClick.AddListener([this] { OnBackClicked(); });
    if (svCtrl != nullptr) svCtrl->Build();
}

void LanguageUIForm::OnAnimationIn() {
    // The rows already exist from Awake, so they are mirrored with the rest of the form. Mirroring
    // leaves their y alone, which is all the scrolling uses.
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    if (svCtrl != nullptr) svCtrl->Refresh();
    FadeUIForm::OnAnimationIn();
}

void LanguageUIForm::OnBackClicked() {
    Manager::UIManager::I().CloseCurrentForm();
}

void LanguageUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnBack);
    map.Remap(svCtrl);
}

}  // namespace Tarnwick::UI::UIForms
