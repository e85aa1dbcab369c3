/*
 * Checks how many particles a ParticleEmitter has alive over time and how they move and fade. Each
 * test sets the emitter's public fields, calls Play() and advances the scene in frames of 1/60
 * second before reading the particles and the mesh. Lifetimes are given as equal minimum and
 * maximum, so ages and counts can be calculated exactly.
 */
#include <gtest/gtest.h>

#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UiWorld.h"

namespace {

TEST(ParticleEmitterTest, BurstsAndRatesEmitTheRightCounts) {
    struct Case {
        const char* what;
        float duration;
        bool looping;
        float rate;
        int burst;  // at time 0, one cycle
        int burstCycles;
        float interval;
        int maxParticles;
        float seconds;  // simulated in 1/60 s frames
        int expected;   // alive at the end (lifetime is long)
    };
    // Three cycles 0.25 apart give 5 * 3 = 15. A loop of 0.5 seconds starts at 0, 0.5 and 1.0
    // within 1.2 seconds, so 4 * 3 = 12. A rate of 30 stops after the one-second duration and
    // leaves 30, however long the run.
    const Case cases[] = {
        {"one burst", 1.0f, false, 0, 12, 1, 0.1f, 100, 0.5f, 12},
        {"burst repeated three times", 1.0f, false, 0, 5, 3, 0.25f, 100, 1.0f, 15},
        {"burst each loop", 0.5f, true, 0, 4, 1, 0.1f, 100, 1.2f, 12},
        {"steady rate", 1.0f, false, 30, 0, 1, 0.1f, 100, 0.5f, 15},
        {"rate stops with the duration", 1.0f, false, 30, 0, 1, 0.1f, 100, 3.0f, 30},
        {"capped", 1.0f, false, 0, 50, 1, 0.1f, 20, 0.5f, 20},
    };
    for (const Case& c : cases) {
        UiWorld w;
        auto* emitter = Engine::Object::Create("Sparks", w.canvas)->AddComponent<Engine::ParticleEmitter>();
        emitter->duration = c.duration;
        emitter->looping = c.looping;
        emitter->rateOverTime = c.rate;
        if (c.burst > 0) emitter->bursts.push_back({0.0f, c.burst, c.burstCycles, c.interval});
        emitter->maxParticles = c.maxParticles;
        // Longer than the longest run of 3 seconds, so no particle dies and the living count
        // equals the emitted count.
        emitter->startLifetime = {10.0f, 10.0f};
        emitter->Play();
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under 72 does
        // not become 71.
        w.scene.StepFrames(static_cast<int>(c.seconds * 60 + 0.5f));
        EXPECT_EQ(emitter->ParticleCount(), c.expected) << c.what;
        // One quad for each living particle.
        EXPECT_EQ(emitter->Mesh().QuadCount(), c.expected) << c.what;
    }
}

TEST(ParticleEmitterTest, ParticlesAgeOutFallAndFade) {
    UiWorld w;
    auto* emitter = Engine::Object::Create("Sparks", w.canvas)->AddComponent<Engine::ParticleEmitter>();
    emitter->bursts.push_back({0.0f, 8, 1, 0.1f});
    emitter->duration = 0.25f;
    emitter->startLifetime = {0.5f, 0.5f};
    // No starting speed, so gravity alone moves the particles.
    emitter->startSpeed = {0.0f, 0.0f};
    emitter->gravity = {0.0f, -1000.0f};
    emitter->useColorOverLifetime = true;
    emitter->colorOverLifetime = Engine::Gradient::Between(Engine::Colors::White, Engine::Colors::Clear);
    emitter->sizeOverLifetimeEnd = 0.0f;
    emitter->Play();
    w.scene.StepFrames(15);
    ASSERT_EQ(emitter->ParticleCount(), 8);
    // Half of g times t squared after 15 frames, 0.25 seconds, is -31.25. The tolerance of 3
    // allows for frame-by-frame integration, which can come out near -33.3.
    EXPECT_NEAR(emitter->Particles()[0].position.y, -1000 * 0.25f * 0.25f / 2, 3.0f);
    const auto& mesh = emitter->Mesh();
    EXPECT_NEAR(mesh.Vertices()[0].color.a, 0.5f, 0.05f);  // half-way through its life
    // 35 frames in all are about 0.58 seconds, past the lifetime of 0.5, and the emitter's
    // duration of 0.25 is over too, so it is no longer alive.
    w.scene.StepFrames(20);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
    // Stop(clear) empties a looping effect at once.
    emitter->looping = true;
    emitter->Play();
    w.scene.StepFrames(2);
    EXPECT_TRUE(emitter->IsAlive());
    // Checked without another step: clearing has to remove the living particles inside the call.
    emitter->Stop(true);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
}

}  // namespace
