#include "meta/rank/ui/Top3RankItem.h"

namespace Tarnwick::UI::UIForms {

void Top3RankItem::UpdateUI() { RankItem::UpdateUI(); }

}  // namespace Tarnwick::UI::UIForms
