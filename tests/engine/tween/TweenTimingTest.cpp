#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenTestSupport.h"
#include "engine/tween/Tweens.h"

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::Tweens;

TEST_F(TweenTest, EndsExactlyOnTheEndValueAndUsesOutQuadByDefault) {
    float v = 0.0f;
    Tween t = Tweens::Float([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(v, 7.5f);  // out-quad: three quarters of the way at half time
    Frame(0.7f);               // overshoots the end in time, never in value
    EXPECT_EQ(v, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ReadsItsStartValueWhenItStartsNotWhenMade) {
    float v = 0.0f;
    Tweens::Float([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    v = 4.0f;  // changed after creation, during the delay
    Frame(0.4f);
    EXPECT_EQ(v, 4.0f);
    v = 6.0f;
    Frame(0.35f);  // 0.25 s past the delay: the leftover time is not lost
    EXPECT_FLOAT_EQ(v, 7.0f);
}

TEST_F(TweenTest, LoopKindsEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float mid;  // value at 1.25 loops
        float end;
    } cases[] = {
        {LoopType::Restart, 3, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 7.5f, 0.0f},
        {LoopType::Incremental, 3, 12.5f, 30.0f},
    };
    for (const auto& c : cases) {
        float v = 0.0f;
        int steps = 0;
        Tweens::Float(0.0f, 10.0f, 1.0f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        Frame(1.25f);
        EXPECT_FLOAT_EQ(v, c.mid) << static_cast<int>(c.type);
        Frame(5.0f);
        EXPECT_EQ(v, c.end) << static_cast<int>(c.type);
        EXPECT_EQ(steps, c.loops);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
    float v = 0.0f;
    Tween t = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(-1);
    Run(100.5, 0.1f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_NEAR(t.Elapsed(false), 0.5f, 1e-3f);
    t.Kill(true);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RotationShortestWayAndFullTurn) {
    // 350 to 10 degrees the short way passes 360 instead of sweeping back through 180, and lands on 10.
    glm::vec3 a(0.0f, 0.0f, 350.0f);
    auto get = [&] { return a; };
    auto set = [&](glm::vec3 x) { a = x; };
    Tweens::Euler(get, set, glm::vec3(0.0f, 0.0f, 10.0f), 1.0f).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a.z, 360.0f);
    Frame(0.5f);
    EXPECT_EQ(a.z, 10.0f);

    // A full clockwise turn every 18 s for ever (the halo): 0 to -360 taken as written, at constant speed.
    a = glm::vec3(0.0f);
    Tween halo = Tweens::Euler(get, set, glm::vec3(0.0f, 0.0f, -360.0f), 18.0f, Engine::RotateMode::FullTurn)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    Run(4.5, 0.5f);
    EXPECT_FLOAT_EQ(a.z, -90.0f);
    Run(18.0, 0.5f);
    EXPECT_FLOAT_EQ(a.z, -90.0f);
    EXPECT_EQ(halo.CompletedLoops(), 1);
}

TEST_F(TweenTest, IntegerCounterStepsThroughWholeNumbersAndEndsExactly) {
    std::vector<int> seen;
    Tweens::Int(700, 200, 1.0f, [&](int x) { seen.push_back(x); }).SetEase(Ease::Linear);
    Run(1.0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 200);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]);
    EXPECT_NEAR(seen[29], 450, 10);  // half way after 30 of 60 frames
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float game = 0.0f, real = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { game = x; }).SetEase(Ease::Linear);
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float x) { real = x; }).SetEase(Ease::Linear).SetRealTime();
    Engine::TweenManager::Instance().Advance(0.0f, 0.5f);  // game paused, the clock on the wall moves
    EXPECT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, CustomCurveEndsWhereTheCurveEnds) {
    // A pulse along a curve that returns to 0: the tween ends back on its start value.
    float s = 1.0f;
    Engine::AnimationCurve pulse(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    Tweens::Float([&] { return s; }, [&](float x) { s = x; }, 1.1f, 0.1f).SetEase(pulse).SetLoops(5);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(s, 1.1f);
    Run(1.0);
    EXPECT_FLOAT_EQ(s, 1.0f);
}

TEST_F(TweenTest, ShakeWobblesAndComesToRest) {
    glm::vec3 p(1.0f, 2.0f, 3.0f);
    float biggest = 0.0f;
    Tweens::Shake([&] { return p; }, [&](glm::vec3 x) { p = x; }, 0.15f, glm::vec3(0.0f, 0.0f, 1.5f), 10,
                  90.0f)
        .OnUpdate([&] { biggest = std::max(biggest, std::abs(p.z - 3.0f)); });
    Run(0.2, 0.01f);
    EXPECT_EQ(p, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_GT(biggest, 0.3f);
    EXPECT_LE(biggest, 1.5f);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Run(0.45);
    EXPECT_EQ(calls, 0);
    Run(1.0);
    EXPECT_EQ(calls, 1);
}
