#pragma once
// BackgroundUtils: finds the picture of a shop background by id ("Textures_bg_{id}", the default
// background's "_test" picture in the new look). The game screen, the form manager and the shop's
// background items all show backgrounds through it.
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarnwick::Utility {

class BackgroundUtils {
  public:
    // Null (logged) when the package has no such picture.
    static std::shared_ptr<Engine::Sprite> GetBackgroundSprite(int id);
    // The asset location GetBackgroundSprite loads for id.
    static std::string GetBackgroundLocation(int id);
};

}  // namespace Tarnwick::Utility
