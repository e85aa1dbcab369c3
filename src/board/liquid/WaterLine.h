#pragma once
// WaterLine: the stream of liquid falling into a bottle while another bottle pours into it. The
// receiving bottle sizes and places it; the stream only shows, hides and takes the liquid's colour.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tarnwick::GamePlay {

class WaterLine : public Engine::Component {
    ENGINE_COMPONENT(WaterLine)

  public:
    Engine::Image* img = nullptr;

    void Show();
    void Hide();
    void SetColor(const Engine::Color& color);
    // The stream's rectangle (its own object's).
    Engine::RectTransform& RectTransform() const { return Rect(); }

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::GamePlay
