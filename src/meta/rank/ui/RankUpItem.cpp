/*
 * Extends the base row refresh with a reward tag that is active only when showRwd is set and rank
 * is 1 to 3; rank 0 or 4 hides it.
 */
#include "meta/rank/ui/RankUpItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "meta/rank/RankHelper.h"

namespace Tarnwick::UI::UIForms {

void RankUpItem::UpdateUI() {
    RankItem::UpdateUI();
    const bool podium = showRwd && rank >= 1 && rank <= 3;
    if (objRwd != nullptr) objRwd->SetActive(podium);
    if (podium && txtRwd != nullptr) txtRwd->SetText(std::to_string(Rank::RankHelper::GetReward(rank)));
}

void RankUpItem::RemapReferences(const Engine::CloneMap& map) {
    RankItem::RemapReferences(map);
    map.Remap(objRwd);
    map.Remap(txtRwd);
}

}  // namespace Tarnwick::UI::UIForms
