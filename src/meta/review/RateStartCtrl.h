#pragma once
// RateStartCtrl: names the five star buttons of a star row for the scene; it has no behaviour.
#include "engine/core/Component.h"

namespace Engine {
class Button;
}

namespace Tarnwick::UI::UIComponents {

class RateStartCtrl : public Engine::Component {
    ENGINE_COMPONENT(RateStartCtrl)

  public:
    Engine::Button* Star_1 = nullptr;
    Engine::Button* Star_2 = nullptr;
    Engine::Button* Star_3 = nullptr;
    Engine::Button* Star_4 = nullptr;
    Engine::Button* Star_5 = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIComponents
