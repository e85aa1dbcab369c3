#include "meta/rank/ui/PlayerRankItem.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/text/Text.h"

namespace Tarnwick::UI::UIForms {

void PlayerRankItem::UpdateUI() { RankItem::UpdateUI(); }
void PlayerRankItem::OnValueChanged(const std::string&) {}
void PlayerRankItem::OnEndEdit(const std::string&) {}
std::string PlayerRankItem::CleanName(const std::string& typed) { return typed; }
void PlayerRankItem::RemapReferences(const Engine::CloneMap& map) {
    RankItem::RemapReferences(map);
    map.Remap(inputField);
}
void PlayerRankItem::Awake() {}
void PlayerRankItem::PlaceInputField() {}

}  // namespace Tarnwick::UI::UIForms
