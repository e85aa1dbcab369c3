#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using Engine::Ease;
using Engine::Easing;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::Custom); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::FromName(Easing::Name(e)), e);
        // Near the ends every curve is continuous (no jump onto the pinned end values).
        EXPECT_NEAR(Easing::Evaluate(e, 0.9999f), 1.0f, 0.02f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 0.0001f), 0.0f, 0.02f) << Easing::Name(e);
    }
}

TEST(Easing, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},         {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710677f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},       {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(Easing, BackOvershootsAndElasticSwings) {
    // Out-back passes beyond the end before settling; in-back first pulls below the start.
    float maxOut = 0.0f, minIn = 1.0f;
    for (int i = 1; i < 100; ++i) {
        maxOut = std::max(maxOut, Easing::Evaluate(Ease::OutBack, i / 100.0f));
        minIn = std::min(minIn, Easing::Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_NEAR(maxOut, 1.1f, 0.01f);  // the classic 10 % overshoot at 1.70158
    EXPECT_NEAR(minIn, -0.1f, 0.01f);
    // A bigger overshoot goes further.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.6f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.6f));
    float maxElastic = 0.0f;
    for (int i = 1; i < 100; ++i)
        maxElastic = std::max(maxElastic, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(maxElastic, 1.2f);
}

TEST(AnimationCurve, HermiteKeysAndNormalisedSpan) {
    const Engine::AnimationCurve line;
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.3f);
    // A pulse: up to 1 at the middle and back to 0, flat at the keys.
    Engine::AnimationCurve pulse(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(2.0f), 0.0f);
    // A curve over 0..2 seconds used as an easing is stretched over the tween.
    const auto slow = Engine::AnimationCurve::Line(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(slow.EvaluateNormalized(0.5f), 0.5f);
}

TEST(AnimationCurve, JsonWithDamagedKeysFallsBackSafely) {
    const auto curve = Engine::AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":0},"junk",{"time":"x"}]})"));
    ASSERT_EQ(curve.Keys().size(), 3u);  // the non-object is dropped; a wrong type reads as 0
    EXPECT_FLOAT_EQ(curve.Keys().back().value, 2.0f);
    const auto fallback = Engine::AnimationCurve::FromJson(nlohmann::json("not a curve"));
    EXPECT_FLOAT_EQ(fallback.Evaluate(0.5f), 0.5f);
}
