/*
 * Fills a small reward pop-up from the value it was opened with. Awake wires the back button, and
 * each OnAnimationIn reads Data afresh into info, then sets the picture, amount and text from it.
 * Widgets left unset are skipped, so a partly filled template still works.
 */
#include "meta/daily/ui/DailyChallengeTrophyInfoUIForm.h"

#include <fmt/format.h>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void DailyChallengeTrophyInfoUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnBack == nullptr) {
        Engine::Log::Warning("DailyChallengeTrophyInfoUIForm: the template has no btnBack");
        return;
    }
    Engine::Ref<DailyChallengeTrophyInfoUIForm> self(this);
    btnBack->onClick.AddListener([self] {
        if (DailyChallengeTrophyInfoUIForm* form = self.Get()) form->OnBackClick();
    });
}

void DailyChallengeTrophyInfoUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    FadeUIForm::OnAnimationIn();
    // The pointer form of any_cast gives null for an empty or differently typed Data instead of
    // throwing.
    if (const auto* given = std::any_cast<DailyRwdInfo>(&Data)) {
        info = *given;
    } else {
        Engine::Log::Warning("DailyChallengeTrophyInfoUIForm: opened without a reward; showing coins");
        info = {};
    }
    const auto index = static_cast<std::size_t>(info.type);
    if (img != nullptr) {
        // A type past the list or an empty slot hides the image, so the picture of an earlier
        // opening can't stay up.
        const bool has = index < sprites.size() && sprites[index] != nullptr;
        img->SetEnabled(has);
        if (has) {
            img->SetSprite(sprites[index]);
            img->SetNativeSize();
        }
    }
    if (txtAmount != nullptr) txtAmount->SetText(fmt::format("x {}", info.amount));
    if (txtDesc != nullptr) txtDesc->SetKey("dailychallenge_rwd_info", {std::to_string(info.req)});
}

void DailyChallengeTrophyInfoUIForm::OnBackClick() {
    if (!IsOnShow) return;
    Manager::UIManager& manager = Manager::UIManager::I();
    // Closing through the manager acts on its current form, so that path is taken only when this
    // form is it; otherwise only this one hides.
    if (manager.CurrentUIForm() == this)
        manager.CloseCurrentForm();
    else
        OnHide();
}

void DailyChallengeTrophyInfoUIForm::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnBack);
    map.Remap(img);
    map.Remap(txtAmount);
    map.Remap(txtDesc);
}

}  // namespace Tarnwick::UI::UIForms
