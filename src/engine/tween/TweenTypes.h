#pragma once
// The small vocabulary shared by every tween: easing names, loop kinds, rotation modes and the clock a
// tween runs on. Kept apart so headers that only configure tweens stay light.
#include <cstdint>

namespace Engine {

// Easing curves; In starts slowly, Out ends slowly, InOut does both. The library default is OutQuad: a
// quick start that settles softly, which suits interface motion better than a linear glide.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,  // set by Tween::SetEase(curve or function)
};

// What happens when a loop ends: start over, play backwards, or start over from where it ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How a rotation tween reads its end angles: Shortest turns each axis the short way round (never more
// than 180 degrees); FullTurn takes the angles as written, so 0 to -360 is one whole clockwise turn.
enum class RotateMode : std::uint8_t { Shortest, FullTurn };

// The clock a tween follows: scaled game time, or real time that ignores the time scale and pauses.
enum class TweenClock : std::uint8_t { Game, Real };

// Defaults the library applies to every new tween.
struct TweenDefaults {
    static constexpr Ease ease = Ease::OutQuad;
    static constexpr float backOvershoot = 1.70158f;
    static constexpr float elasticAmplitude = 1.0f;
    static constexpr float elasticPeriod = 0.3f;
};

}  // namespace Engine
