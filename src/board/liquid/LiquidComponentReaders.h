#pragma once
// LiquidComponentReaders: lets templates name the run, cap and stream components (Water, Cap,
// WaterLine) and registers the skin loader. The bottle's readers call Register once at start-up.
namespace Tarnwick {

class LiquidComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
