#pragma once
// FormHooks: the one call the form manager makes into a piece built on top of it: the picture of a
// shop background, which the shop's backgrounds answer (filled when the shop's components register).
// Unfilled, the plain asset is used. The screens' own back-key actions and the game screen's leaves
// are the forms' virtual OnBackKey and OnBackgroundChanged.
#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Tarnwick::UI {

class FormHooks {
  public:
    // The picture of background id (shop backgrounds); unset: the asset "Textures_bg_{id}".
    static inline std::function<std::shared_ptr<Engine::Sprite>(int)> getBackgroundSprite;

    static std::shared_ptr<Engine::Sprite> GetBackgroundSprite(int id);
    // Empties the hook (tests).
    static void Reset();
};

}  // namespace Tarnwick::UI
