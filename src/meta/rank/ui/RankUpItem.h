#pragma once
// RankUpItem: a row of the climb after a win. Rows set to show rewards carry a coin tag with the
// week's prize for the first three places, so the player sees what the top is worth.
#include "meta/rank/ui/RankItem.h"

namespace Engine {
class Object;
}

namespace Tarnwick::UI::UIForms {

class RankUpItem : public RankItem {
    ENGINE_COMPONENT(RankUpItem)

  public:
    Engine::Object* objRwd = nullptr;
    Engine::Text* txtRwd = nullptr;
    bool showRwd = false;

    void UpdateUI() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
