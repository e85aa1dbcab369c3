#pragma once
// AdOverlay: joins the advertising SDK (and the toast) to a scene's frame loop. Each frame it moves the
// SDK's clock on by the frame's real duration; it takes every tap while a full-screen advert or the
// consent notice is up (and taps on the banner or a native view), routing them to the SDK so the game
// underneath receives none; the back key, while an advert is up, goes to the advert; and it puts the
// AdPresenter that draws all of it on the scene.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/SceneExtension.h"
#include "engine/input/InputSystem.h"

namespace Engine {
class Scene;
}

namespace Platform::Ads {

class AdPresenter;
class AdSdk;

class AdOverlay : public Engine::SceneExtension {
  public:
    explicit AdOverlay(Engine::Scene& scene);
    // Makes sure the scene has one.
    static AdOverlay& Install(Engine::Scene& scene);

  private:
    bool Intercept(const Engine::PointerEvent& event);

    Engine::Scene& scene_;
    Engine::Ref<AdPresenter> presenter_;
    std::array<bool, Engine::InputSystem::kMaxPointers> captured_{};
};

}  // namespace Platform::Ads
