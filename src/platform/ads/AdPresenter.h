#pragma once
// AdPresenter: draws what the advertising SDK has on screen (full-screen advert, consent notice, banner,
// native views) and the current toast, as scene UI on a canvas above every form. Each frame, before
// drawing, it brings its objects in line with the SDK's snapshot; it takes no taps itself (AdOverlay
// routes them to the SDK first).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/AdScreenState.h"

namespace Engine {
class Image;
class Object;
class Scene;
class Text;
}  // namespace Engine

namespace Platform::Ads {

class AdPresenter : public Engine::Component {
    ENGINE_COMPONENT(AdPresenter)
  public:
    // Above every form and pop-up of the game.
    static constexpr int SortingOrder = 32000;

    // The canvas object "AdOverlay" with the presenter, kept across scene changes.
    static AdPresenter* Create(Engine::Scene& scene);
    // The current snapshot into the objects (LateUpdate does this every frame).
    void Sync();

  protected:
    void Awake() override;
    void LateUpdate() override { Sync(); }

  private:
    struct Panel {
        Engine::Ref<Engine::Object> root;
        Engine::Ref<Engine::Image> background;
        Engine::Ref<Engine::Image> picture;
        Engine::Ref<Engine::Text> title;
        Engine::Ref<Engine::Text> body;
        Engine::Ref<Engine::Image> button;
        Engine::Ref<Engine::Text> buttonText;
        Engine::Ref<Engine::Image> close;
        Engine::Ref<Engine::Text> closeText;
        Engine::Ref<Engine::Text> badge;
    };

    void Build();
    void ShowFullScreen(const FullScreenView& view);
    void ShowBanner(const BannerView& banner);
    void ShowNatives(const std::vector<NativeView>& natives);
    void ShowToast();
    void SetPicture(Engine::Image* image, const HouseCreative& creative, float lighten);

    Panel full_, banner_, consent_, toast_;
    std::vector<Panel> natives_;
    uint64_t revision_ = UINT64_MAX;
    int secondsLeft_ = -1;
    std::string toastText_;
    float toastAlpha_ = -1;
};

}  // namespace Platform::Ads
