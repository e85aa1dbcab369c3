/*
 * Runs the base row refresh, then writes the bare score into txtScore if present.
 */
#include "meta/rank/ui/Top3RankItem.h"

#include "engine/text/Text.h"

namespace Tarnwick::UI::UIForms {

void Top3RankItem::UpdateUI() {
    RankItem::UpdateUI();
    if (txtScore != nullptr) txtScore->SetText(std::to_string(score));
}

}  // namespace Tarnwick::UI::UIForms
