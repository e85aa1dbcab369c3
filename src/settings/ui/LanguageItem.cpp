/*
 * Fills one row of the language list with flag, native name and tick. Init can be run again on the
 * same row, and it sets the tick through OnSelected or OnDeselected by comparing with the current
 * language.
 */
#include "settings/ui/LanguageItem.h"

#include "engine/assets/AssetUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/PublicPara.h"

namespace Tarnwick::UI::UIForms {

void LanguageItem::Init(Utility::LanguageEnum eLang) {
    language = eLang;
    // The list's ItemOf finds a row by this number.
    id = static_cast<int>(eLang);
    const std::string name = Utility::ToString(eLang);
    if (img != nullptr) {
        auto flag = Engine::AssetUtils::LoadAsset<Engine::Sprite>("Flags_" + name);
        // A missing flag is only logged; the row still gets its name and can be chosen.
        if (flag == nullptr) Engine::Log::Warning("[language] no flag Flags_{}", name);
        img->SetSprite(std::move(flag));
        img->GetObject().SetActive(true);
    }
    if (txt != nullptr) txt->SetText(Utility::PublicPara::NativeName(eLang));
    if (eLang == Manager::LocalizationManager::I().CurrentLanguage())
        OnSelected();
    else
        OnDeselected();
}

void LanguageItem::OnSelected() {
    ItemBase::OnSelected();
    if (check != nullptr) check->SetActive(true);
}

void LanguageItem::OnDeselected() {
    ItemBase::OnDeselected();
    if (check != nullptr) check->SetActive(false);
}

// The copy constructor takes over the template's pointers. Without this step a copied row would
// write its name and tick into the template.
void LanguageItem::RemapReferences(const Engine::CloneMap& map) {
    ItemBase::RemapReferences(map);
    map.Remap(txt);
    map.Remap(check);
}

}  // namespace Tarnwick::UI::UIForms
