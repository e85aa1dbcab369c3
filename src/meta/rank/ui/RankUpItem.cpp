#include "meta/rank/ui/RankUpItem.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/text/Text.h"

namespace Tarnwick::UI::UIForms {

void RankUpItem::UpdateUI() { RankItem::UpdateUI(); }
void RankUpItem::RemapReferences(const Engine::CloneMap& map) {
    RankItem::RemapReferences(map);
    map.Remap(objRwd);
    map.Remap(txtRwd);
}

}  // namespace Tarnwick::UI::UIForms
