#pragma once
// TrophiesCtrl: the calendar's second page, the bronze, silver and gold trophies won over all months.
#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Tarnwick::UI::UIForms {

class TrophiesCtrl : public Engine::Component {
    ENGINE_COMPONENT(TrophiesCtrl)

  public:
    Engine::Text* txtB = nullptr;
    Engine::Text* txtS = nullptr;
    Engine::Text* txtG = nullptr;

    void UpdateTrophiesCount();

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
