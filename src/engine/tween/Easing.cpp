/*
 * Turns normalised time into eased progress. Evaluate pins the two ends and hands what lies
 * between to Raw, a switch over small curve functions. Many out and in-out forms are derived from
 * an in form by mirroring, while bounce and elastic start from their out form. Nothing is stored
 * between calls, and one name table, held in enum order, serves both name lookups.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;

float BounceOut(float t) {
    // Four parabolic arcs, each a quarter the height of the last.
    constexpr float n = 7.5625f;
    // Because n is d squared, the first arc reaches 1 at t = 1/d. The later arcs are centred on
    // 1.5/d, 2.25/d and 2.625/d, and their added constants make neighbours meet at 1: at t = 2/d
    // the second gives 0.25 + 0.75.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An amplitude below 1 could not bring the sine down to the starting value, so it is raised to 1.
// The phase shift s makes the curve 0 at t = 0: the sine there is -1/amplitude, which the factor
// and the added 1 cancel. At t = 1 the decay has only fallen to 2^-10, so the exact end depends on
// the pinning in Evaluate.
float ElasticOut(float t, float amplitude, float period) {
    if (period <= 0.0f) period = TweenDefaults::elasticPeriod;
    float s;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// Squeezes the in curve into the first half and its point mirror into the second; with Pow2, t =
// 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float Pow2(float t) {
    return t * t;
}
float Pow3(float t) {
    return t * t * t;
}
float Pow4(float t) {
    return t * t * t * t;
}
float Pow5(float t) {
    return t * t * t * t * t;
}
float SineIn(float t) {
    return 1.0f - std::cos(t * kHalfPi);
}
float ExpoIn(float t) {
    // The formula gives 2^-10 at t = 0, hence the explicit zero.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float CircIn(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float BounceIn(float t) {
    return 1.0f - BounceOut(1.0f - t);
}

float Raw(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return SineIn(t);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return Pow2(t);
        case Ease::OutQuad:
            return 1.0f - Pow2(1.0f - t);
        case Ease::InOutQuad:
            return InOut(Pow2, t);
        case Ease::InCubic:
            return Pow3(t);
        case Ease::OutCubic:
            return 1.0f - Pow3(1.0f - t);
        case Ease::InOutCubic:
            return InOut(Pow3, t);
        case Ease::InQuart:
            return Pow4(t);
        case Ease::OutQuart:
            return 1.0f - Pow4(1.0f - t);
        case Ease::InOutQuart:
            return InOut(Pow4, t);
        case Ease::InQuint:
            return Pow5(t);
        case Ease::OutQuint:
            return 1.0f - Pow5(1.0f - t);
        case Ease::InOutQuint:
            return InOut(Pow5, t);
        case Ease::InExpo:
            return ExpoIn(t);
        case Ease::OutExpo:
            return 1.0f - ExpoIn(1.0f - t);
        case Ease::InOutExpo:
            return InOut(ExpoIn, t);
        case Ease::InCirc:
            return CircIn(t);
        case Ease::OutCirc:
            return 1.0f - CircIn(1.0f - t);
        case Ease::InOutCirc:
            return InOut(CircIn, t);
        case Ease::InBack:
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // The wider factor applies to both halves; they meet at 0.5 when u reaches 1, whatever
            // s is.
            const float s = overshoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InElastic:
            return 1.0f - ElasticOut(1.0f - t, overshoot, period);
        case Ease::OutElastic:
            return ElasticOut(t, overshoot, period);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1.0f - ElasticOut(1.0f - t * 2.0f, overshoot, period))
                            : 0.5f * ElasticOut(t * 2.0f - 1.0f, overshoot, period) + 0.5f;
        case Ease::InBounce:
            return BounceIn(t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return InOut(BounceIn, t);
        // The custom function lives on the tween record and is called by TweenManager::EaseOf, so
        // here the curve is linear.
        case Ease::Custom:
            return t;
    }
    return t;
}

constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce", "Custom",
};
// Checks the count only. The order must also follow the enum, since both lookups use the index as
// the enum value.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(Ease::Custom) + 1);

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // The ends are pinned so floating error in a curve can never leave a value short of its target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Raw(ease, t, overshoot, period);
}

const char* Easing::Name(Ease ease) {
    // A negative value turns into a large unsigned one, so one bound catches both sides.
    const auto i = static_cast<unsigned>(ease);
    return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "OutQuad";
}

Ease Easing::FromName(const char* name, Ease fallback) {
    if (name == nullptr) return fallback;
    for (unsigned i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i) {
        if (std::strcmp(kNames[i], name) == 0) return static_cast<Ease>(i);
    }
    return fallback;
}

}  // namespace Engine
