#pragma once
// AdChoices: the advertising network's disclosure mark on a native advert panel: its icon (fetched
// from imageUrl) and the link it opens when tapped. Hidden and untouchable until an icon is shown.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Nimbrel {

class AdChoices : public Engine::Component {
    ENGINE_COMPONENT(AdChoices)
  public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::string imageUrl;
    std::string linkURL;

    // Fetches the icon (an http(s) address, or an asset location) and shows it.
    Engine::Routine LoadAdChoicesImage();
    void AdChoicesTapped();

  protected:
    void Awake() override;
};

}  // namespace Nimbrel
