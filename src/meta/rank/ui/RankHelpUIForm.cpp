/*
 * Closes the help pop-up from its Back button and sets its layout to the current language's
 * reading direction each time it opens.
 */
#include "meta/rank/ui/RankHelpUIForm.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void RankHelpUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnBack == nullptr) return;
    // The listener captures nothing, so it holds no pointer to this form and closes whichever form
    // is current.
    btnBack->onClick.AddListener([] { Manager::UIManager::I().CloseCurrentForm(); });
}

void RankHelpUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft(),
                        {GetObject().Find("Panel/Podium")});
    FadeUIForm::OnAnimationIn();
}

void RankHelpUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnBack);
}

}  // namespace Tarnwick::UI::UIForms
