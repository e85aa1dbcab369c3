#pragma once
// ParLine: the line under an end screen's title that sets the player's pours beside the fewest there
// are ("23 pours · par 21"), with a small crown that drops in when the player matched the par (or beat
// it, with the extra bottle). Hidden when the level has no par.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIComponents {

class ParLine : public Engine::Component {
    ENGINE_COMPONENT(ParLine)

  public:
    ParLine() = default;
    // Made by its screen in code; a copy makes its own parts.
    ParLine(const ParLine& other) : Engine::Component(other) {}

    static constexpr float FontSize = 50.0f;
    static constexpr float CrownSize = 64.0f;
    // When the crown drops in, from the moment the line shows.
    static constexpr float CrownAt = 1.0f;
    // Both end screens have their title's foot this far under their top.
    static constexpr float UnderTitle = 420.0f;

    // The line of the screen `parent`, its centre `fromTop` reference pixels under the top edge.
    static ParLine& Of(Engine::Object& parent, float fromTop);
    // pours and par of the level just won; par < 0 hides the line.
    void Show(int pours, int par);
    bool Crowned() const { return crowned; }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Build(float fromTop);

    Engine::Object* line = nullptr;
    Engine::Text* text = nullptr;
    LocalizedText* localized = nullptr;
    Engine::Image* crown = nullptr;
    Engine::Sequence drop;
    bool crowned = false;
};

}  // namespace Tarnwick::UI::UIComponents
