#pragma once
// Cap: the cap that closes a bottle full of one colour. It takes the skin's cap picture and pivot,
// waits hidden at its place, and either appears there at once (a bottle that starts complete) or
// drops in from above with a small overshoot when the bottle completes.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick::GamePlay {

class Cap : public Engine::Component {
    ENGINE_COMPONENT(Cap)

  public:
    Cap() = default;
    // A copy starts with no animation of its own.
    Cap(const Cap& other) : Component(other), img(other.img) {}

    // The drop starts this far above the cap's place (world units) and lasts DropTime seconds.
    static constexpr float DropHeight = 4.0f;
    static constexpr float DropTime = 0.5f;

    Engine::Image* img = nullptr;
    Engine::Sequence sq;

    // Picture, pivot and the picture's natural size.
    void SetCap(const std::shared_ptr<Engine::Sprite>& sprite, glm::vec2 pivot);
    // Put at its place, hidden.
    void Init(glm::vec3 worldPos);
    // At its place, shown, drawn first among its siblings.
    void Show(glm::vec3 worldPos);
    // Drops in from DropHeight above worldPos.
    void PlayAnim(glm::vec3 worldPos);
    void Hide();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tarnwick::GamePlay
