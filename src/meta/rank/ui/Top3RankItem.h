#pragma once
// Top3RankItem: one step of the podium over the ladder; the score is a plain number under the badge.
#include "meta/rank/ui/RankItem.h"

namespace Tarnwick::UI::UIForms {

class Top3RankItem : public RankItem {
    ENGINE_COMPONENT(Top3RankItem)

  public:
    void UpdateUI() override;
};

}  // namespace Tarnwick::UI::UIForms
