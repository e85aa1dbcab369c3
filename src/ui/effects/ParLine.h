#pragma once
// ParLine: the line under an end screen's title that sets the player's pours beside the fewest there
// are ("23 pours · par 21"), with a small crown that drops in when the player matched the par (or beat
// it, with the extra bottle). Hidden when the level has no par. The screen hands it the line in the
// player's language (ParLine::Text builds it from the "pours_par" texts).
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class Object;
class Text;
}  // namespace Engine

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

    // The line of the screen `parent`, its centre `fromTop` reference pixels under the top edge (and half
    // of what the screen has beyond the design's height further down, where the title went too).
    static ParLine& Of(Engine::Object& parent, float fromTop);
    // The line of the level just won, or nothing (hidden); the crown sits before the text, on the
    // right in a right-to-left language.
    void Show(const std::string& line, bool crown, bool rightToLeft);
    void Hide();
    // The line of a win with these pours and this par (crowned when pours <= par); hidden when either
    // is unknown (negative).
    void ShowFor(int pours, int par, const std::string& line, bool rightToLeft);
    bool Crowned() const { return crowned; }

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Build(float fromTop);
    void Follow();

    float fromTop = 0.0f;
    Engine::Object* line = nullptr;
    Engine::Text* text = nullptr;
    bool rightToLeft = false;
    Engine::Image* crown = nullptr;
    Engine::Sequence drop;
    bool crowned = false;
};

}  // namespace Tarnwick::UI::UIComponents
