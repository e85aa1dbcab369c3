#pragma once
// LiquidSymbols: a bottle's colour symbols, one for each unit of liquid, drawn inside the bottle's mask
// just above the liquid. Each sits at the centre of its unit's band, measured up from its run's foot, so
// symbols of units that stay in a pouring bottle keep their places while the ones that leave fade as
// their band drains; a receiving bottle's new symbols fade in as their bands fill. The mask turns with
// the bottle, so the symbols tilt with it. A run whose colour is hidden shows none (its "?" marks do).
#include <array>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Tarnwick::GamePlay {

class Pipe;

class LiquidSymbols : public Engine::Component {
    ENGINE_COMPONENT(LiquidSymbols)

  public:
    LiquidSymbols() = default;
    // Only board bottles carry symbols; a copy builds its own.
    LiquidSymbols(const LiquidSymbols& other) : Engine::Component(other) {}

    static constexpr int MaxUnits = 4;
    // A symbol is this fraction of a unit's height across.
    static constexpr float SizeOfUnit = 0.6f;

    // The bottle's symbols, made on first use.
    static LiquidSymbols& Of(Pipe& pipe);
    // Places the symbols for this frame (after the runs are laid out); `on` is the player's switch.
    void Layout(Pipe& pipe, float unitHeight, bool on);

  private:
    void Build(Pipe& pipe);

    Engine::Object* root = nullptr;
    std::array<Engine::Image*, MaxUnits> images{};
};

}  // namespace Tarnwick::GamePlay
