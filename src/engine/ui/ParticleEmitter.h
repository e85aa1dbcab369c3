#pragma once
// ParticleEmitter: a 2D particle effect simulated on the CPU in game time and drawn as sprite quads in
// its canvas: bursts and a steady rate, start lifetime / speed / size / rotation chosen between two
// values, a direction cone, gravity, colour and size over the particle's life. Positions are in the
// emitter's local units (reference pixels) unless simulated in world space. Its memory is reserved up to
// maxParticles, so a running effect allocates nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class ParticleEmitter : public Graphic {
    ENGINE_COMPONENT(ParticleEmitter)
  public:
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;  // 0: repeat for as long as the emitter emits
        float interval = 0.1f;
    };
    struct Particle {
        glm::vec2 position{0.0f};
        glm::vec2 velocity{0.0f};
        float rotation = 0;  // degrees
        float angularVelocity = 0;
        float size = 0;
        float life = 0;  // seconds lived
        float lifetime = 1;
        Color startColor = Colors::White;
    };
    enum class Space { Local, World };

    // Main
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;
    float startDelay = 0.0f;
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{300.0f, 300.0f};  // units per second
    Range startSize{40.0f, 40.0f};
    Range startRotation{0.0f, 0.0f};
    Range angularVelocity{0.0f, 0.0f};  // degrees per second
    Color startColorMin = Colors::White;
    Color startColorMax = Colors::White;
    glm::vec2 gravity{0.0f, 0.0f};  // units per second squared (negative y falls)
    float drag = 0.0f;              // fraction of velocity lost per second
    int maxParticles = 200;
    // What a template may ask for; the firework of the end screens needs a few hundred.
    static constexpr int kMaxParticles = 10000;
    Space simulationSpace = Space::Local;
    // Emission
    float rateOverTime = 0.0f;  // particles per second
    std::vector<Burst> bursts;
    // Shape: particles start inside a circle and fly out within an arc around a direction.
    float shapeRadius = 0.0f;
    float directionAngle = 90.0f;  // degrees, 90 is up
    float spreadAngle = 360.0f;    // the arc's full width
    // Over lifetime
    bool useColorOverLifetime = false;
    Gradient colorOverLifetime;
    float sizeOverLifetimeStart = 1.0f;  // size multipliers at birth and at death
    float sizeOverLifetimeEnd = 1.0f;

    std::shared_ptr<Sprite> sprite;

    void Play();
    // Stops emitting; the living particles finish unless clear.
    void Stop(bool clear = false);
    void Clear();
    void Pause() { paused_ = true; }
    // Emits count particles now.
    void Emit(int count);
    // Advances the simulation by seconds (the engine does this every frame with game time).
    void Simulate(float seconds);
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const;
    // Playing or with particles alive.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float PlayTime() const { return time_; }
    const Texture* MainTexture() const override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void PopulateMesh(UIMesh& mesh) const override;

  private:
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0;       // time since Play, delay included
    float emitCarry_ = 0;  // fractional particles owed by the rate
    std::vector<int> burstsDone_;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Engine
