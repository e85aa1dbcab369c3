/*
 * Keeps a list of live particles, advances it by time steps and turns it into quads. Update feeds
 * game time to Simulate, which first spawns from the steady rate and the bursts, then ages, moves
 * and retires particles; PopulateMesh later reads the same list. The clock time_ starts at Play
 * and includes startDelay, so emission works on time_ - startDelay. Spawn does not mark the mesh
 * dirty itself; Emit and Simulate do that once after their batch.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
float Pick(const ParticleEmitter::Range& r) {
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}
}  // namespace

void ParticleEmitter::Awake() {
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    // Resuming a paused run keeps its clock and its owed particles. An emitter that was paused
    // while stopped falls through and starts a fresh run.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    // maxParticles may have changed since Awake; reserving again costs nothing when the capacity
    // is already there.
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    // A leftover pause would freeze the survivors, because Simulate returns early while paused.
    paused_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles_.clear();
    SetVerticesDirty();
}

bool ParticleEmitter::IsEmitting() const {
    // During the start delay the difference is negative, so a waiting emitter already counts as
    // emitting.
    return playing_ && (looping || time_ - startDelay < duration);
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
    SetVerticesDirty();
}

void ParticleEmitter::Spawn() {
    // At the cap, new particles are dropped and living ones are left alone.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    p.position = shapeRadius > 0.0f ? Random::InsideUnitCircle() * shapeRadius : glm::vec2(0.0f);
    // With direction 90 and spread 60 the angle falls between 60 and 120 degrees.
    const float angle = (directionAngle + Random::Range(-0.5f, 0.5f) * spreadAngle) * kDegToRad;
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * Pick(startSpeed);
    // World particles are converted once, at birth, so moving the emitter afterwards does not drag
    // them along.
    if (simulationSpace == Space::World) {
        p.position = glm::vec2(Rect().TransformPoint({p.position, 0.0f}));
        p.velocity = glm::vec2(Rect().TransformVector({p.velocity, 0.0f}));
    }
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    // The floor keeps life / lifetime in PopulateMesh from dividing by zero.
    p.lifetime = std::max(0.0001f, Pick(startLifetime));
    p.startColor = startColorMin == startColorMax
                       ? startColorMin
                       : Colors::Lerp(startColorMin, startColorMax, Random::Value());
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f || paused_) return;
    if (playing_) {
        // Negative while the delay runs. With delay 0.5, time_ 0.4 and dt 0.2, before is -0.1 and
        // now is 0.1, so the rate covers only 0.1 s.
        const float before = time_ - startDelay;
        time_ += dt;
        const float now = time_ - startDelay;
        if (now > 0.0f) {
            // Steady rate over the part of this step inside the emission window.
            const float from = std::max(before, 0.0f);
            const float to = looping ? now : std::min(now, duration);
            if (rateOverTime > 0.0f && to > from) {
                // At 30 per second and steps of 0.016 s the carry grows 0.48, 0.96, 1.44; the
                // third step spawns one and keeps 0.44.
                emitCarry_ += rateOverTime * (to - from);
                // A little slack so float steps that add up to a whole particle emit it.
                const int n = static_cast<int>(emitCarry_ + 1e-3f);
                emitCarry_ -= static_cast<float>(n);
                for (int i = 0; i < n; ++i) Spawn();
            }
            // Bursts whose time falls in [before, now), in every loop this step touched.
            const float cycle = duration > 0.0f ? duration : 1.0f;
            // With duration 2, a step from 3.9 to 4.1 visits loops 1 and 2, so a burst at local
            // time 0 fires at 4.0.
            const int firstLoop = looping ? static_cast<int>(std::floor(std::max(before, 0.0f) / cycle)) : 0;
            const int lastLoop = looping ? static_cast<int>(std::floor(now / cycle)) : 0;
            for (int loop = firstLoop; loop <= lastLoop; ++loop) {
                for (const Burst& burst : bursts) {
                    // Zero cycles becomes a large count; the breaks below end the loop.
                    const int cycles = burst.cycles > 0 ? burst.cycles : 1 << 20;
                    for (int k = 0; k < cycles; ++k) {
                        const float local =
                            burst.time + static_cast<float>(k) * std::max(burst.interval, 0.0001f);
                        if (local >= cycle && (looping || local > duration)) break;
                        const float at = static_cast<float>(loop) * cycle + local;
                        if (at >= now) break;
                        // Earlier steps have already fired these repeats.
                        if (at < before || at < 0.0f) continue;
                        for (int i = 0; i < burst.count; ++i) Spawn();
                    }
                }
            }
            // Tested after emitting, so a long step that passes the end still emits its share.
            if (!looping && now >= duration) playing_ = false;  // the last particles live on
        }
    }
    // Move, age and retire particles (swap-remove: order does not matter for additive sparks).
    const glm::vec2 g =
        simulationSpace == Space::World ? glm::vec2(Rect().TransformVector({gravity, 0.0f})) : gravity;
    // Clamped at zero so that a large drag * dt stops a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life += dt;
        if (p.life >= p.lifetime) {
            // The last particle now sits at i and has not been processed yet, so i must not
            // advance.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    SetVerticesDirty();
}

void ParticleEmitter::Update() {
    // Survivors of a stopped emitter still need simulating until they retire.
    if ((playing_ && !paused_) || !particles_.empty()) Simulate(Time::DeltaTime());
}

const Texture* ParticleEmitter::MainTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

void ParticleEmitter::PopulateMesh(UIMesh& mesh) const {
    const glm::vec4 uv = sprite ? sprite->UvRect() : glm::vec4(0, 0, 1, 1);
    const Color tint = GetColor();
    for (const Particle& p : particles_) {
        // Stays below 1, since Simulate removes particles that reach their lifetime.
        const float t = p.life / p.lifetime;
        const float size =
            p.size * (sizeOverLifetimeStart + (sizeOverLifetimeEnd - sizeOverLifetimeStart) * t);
        Color color = p.startColor * tint;
        if (useColorOverLifetime) color *= colorOverLifetime.Evaluate(t);
        glm::vec2 centre = p.position;
        // The mesh is built in local units, so this undoes the conversion made in Spawn.
        if (simulationSpace == Space::World) centre = glm::vec2(Rect().InverseTransformPoint({centre, 0.0f}));
        const float c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
        const float h = size * 0.5f;
        auto corner = [&](float x, float y, float u, float v) {
            UIVertex vertex;
            vertex.position = {centre.x + x * c - y * s, centre.y + x * s + y * c, 0.0f};
            vertex.uv = {u, v};
            vertex.color = color;
            return vertex;
        };
        mesh.AddQuad(corner(-h, h, uv.x, uv.w), corner(h, h, uv.z, uv.w), corner(h, -h, uv.z, uv.y),
                     corner(-h, -h, uv.x, uv.y));
    }
}

}  // namespace Engine
