#pragma once
// GalleryScreen: one screen that shows what the engine draws: nine-slice panels and buttons, filled
// images (horizontal, vertical, radial), masked liquid columns with waving surfaces, canvas groups and
// sorting orders, a particle burst, a turning halo, and the text corner (every language name, outlined
// and curved text). The screenshot test compares it with a stored picture, so it must stay still at
// a fixed frame: every motion on it is a tween or a seeded effect on the scene's clock.
#include <memory>
#include <string>

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

namespace Drovak {

class GalleryScreen {
  public:
    // Builds the gallery under a new screen canvas named "Gallery".
    static Engine::Object* Build();

  private:
    static std::shared_ptr<Engine::Sprite> Art(const std::string& name);
};

}  // namespace Drovak
