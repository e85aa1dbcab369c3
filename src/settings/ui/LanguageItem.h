#pragma once
// LanguageItem: one row of the language list: the language's flag, its name written in that language
// and a mark while it is the game's language.
#include "settings/localization/LanguageEnum.h"
#include "ui/lists/ItemBase.h"

namespace Engine {
class Text;
}

namespace Tarnwick::UI::UIForms {

class LanguageItem : public ItemBase {
    ENGINE_COMPONENT(LanguageItem)

  public:
    LanguageItem() = default;
    LanguageItem(const LanguageItem& other)
        : ItemBase(other), txt(other.txt), check(other.check), language(other.language) {}

    // Set in the template.
    Engine::Text* txt = nullptr;
    // The tick on the flag's corner of the chosen language, drawn over the flag (the selection frame
    // lies under the row); the name gets the row's whole width.
    Engine::Object* check = nullptr;

    Utility::LanguageEnum language = Utility::LanguageEnum::English;

    void Init(Utility::LanguageEnum eLang);
    void OnSelected() override;
    void OnDeselected() override;

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
