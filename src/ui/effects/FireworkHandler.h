#pragma once
// FireworkHandler: the celebration bursts the end screens share. It sits on the form manager's object;
// the screen that celebrates asks for the bursts just under its own drawing order. An opening volley
// fills the screen in step with the victory sound's notes, then a burst goes off every 1.5 seconds at
// a random point of the screen until it is stopped. Stopping lets the bursts already in the
// air finish.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Canvas;
class ParticleEmitter;
}  // namespace Engine

namespace Tarnwick::UI {

class FireworkHandler : public Engine::Component {
    ENGINE_COMPONENT(FireworkHandler)

  public:
    FireworkHandler() = default;
    FireworkHandler(const FireworkHandler& other) : Engine::Component(other), Firework(other.Firework) {}

    // Set in the template: the burst effect (its child emitters play with it).
    Engine::ParticleEmitter* Firework = nullptr;
    // The firework's own canvas, found when the handler is created.
    Engine::Canvas* canvas = nullptr;
    // The running burst loop, and the opening volley.
    Engine::Sequence fireworkSq;
    Engine::Sequence volleySq;

    // Draws the bursts at sortOrder and starts the loop afresh.
    void PlayFireWorks(int sortOrder);
    void StopFireWorks();
    // Whether the loop runs (tests and scripts).
    bool Playing() const;
    // Bursts started since the handler was made (tests and scripts).
    int BurstCount() const { return burstCount; }
    // Bursts of opening volleys since the handler was made (tests and scripts).
    int VolleyBurstCount() const { return volleyCount; }

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Burst();
    // Every emitter of the effect throws its burst at once at a point of the screen.
    void BurstAt(glm::vec2 at, float amount);

    int burstCount = 0;
    int volleyCount = 0;
};

}  // namespace Tarnwick::UI
