#pragma once
// ColorSymbols: the shape that stands for each colour when the colour symbols are on (colour id k
// shows the k-th of twelve bold shapes, "Board_symbol_{k-1}", round the table), and the tone it is drawn
// in on its liquid: a near-black shade of the hue on a light colour, a near-white tint on a dark one,
// whichever contrasts more (tools/art/symbols.py draws the shop's covers by the same rule).
#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::GamePlay {

class ColorSymbols {
  public:
    static constexpr int Count = 12;

    static std::string Location(int colorId);
    // Null (once logged) when the package lacks the picture.
    static std::shared_ptr<Engine::Sprite> Sprite(int colorId);
    static Engine::Color Tone(const Engine::Color& liquid);
    // The player's switch.
    static bool On();
};

}  // namespace Tarnwick::GamePlay
