#pragma once
// AnimationCurve: a curve drawn by keyframes (time, value, in and out slopes) joined by cubic Hermite
// pieces. Screens use it as a custom easing (a pulse that swells and settles) and text effects use it
// as a shape. Outside its first and last keys it holds the end values.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Engine {

class AnimationCurve {
  public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    // A straight line from (0, 0) to (1, 1).
    AnimationCurve();
    explicit AnimationCurve(std::vector<Key> keys);

    // A straight line between two points.
    static AnimationCurve Line(float t0, float v0, float t1, float v1);
    // A soft S from (t0, v0) to (t1, v1): flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Reads [{"time":..,"value":..,"inSlope":..,"outSlope":..}, ...] or {"keys": [...]}; a missing or
    // damaged curve gives the straight line and one log line, never an exception.
    static AnimationCurve FromJson(const nlohmann::json& json);

    // Adds a key, kept in time order; returns its index.
    int AddKey(const Key& key);
    // The curve's value at time t.
    float Evaluate(float t) const;
    // The value at the normalised position u in [0, 1] of the span from the first to the last key:
    // what a tween uses as its custom easing.
    float EvaluateNormalized(float u) const;

    const std::vector<Key>& Keys() const { return keys; }
    float StartTime() const;
    float EndTime() const;

  private:
    std::vector<Key> keys;
};

}  // namespace Engine
