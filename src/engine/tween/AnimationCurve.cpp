/*
 * Builds keyframe curves from points, presets or JSON and evaluates them. The key list is kept
 * sorted by time, by the constructor and by AddKey, because Evaluate finds the piece around t with
 * a binary search. EvaluateNormalized maps a 0 to 1 position onto the key span and goes through
 * Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

AnimationCurve::AnimationCurve() : keys{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}} {}

AnimationCurve::AnimationCurve(std::vector<Key> k) : keys(std::move(k)) {
    // The stable sort keeps keys of equal time in the order given, which decides the side each
    // takes in a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Line(float t0, float v0, float t1, float v1) {
    // Two points at the same time have no slope; 0 avoids the division. From (0, 0) to (2, 4) the
    // slope is 2.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
    const nlohmann::json* list = &json;
    // The contains test must come first, since operator[] on a const json needs the key to exist.
    if (json.is_object() && json.contains("keys")) list = &json["keys"];
    std::vector<Key> out;
    if (list->is_array()) {
        for (const auto& item : *list) {
            if (!item.is_object()) continue;
            Key k;
            auto num = [&item](const char* name, float fallback) {
                auto it = item.find(name);
                return it != item.end() && it->is_number() ? it->get<float>() : fallback;
            };
            k.time = num("time", 0.0f);
            k.value = num("value", 0.0f);
            k.inSlope = num("inSlope", 0.0f);
            k.outSlope = num("outSlope", 0.0f);
            // One non-finite number drops the whole key: a NaN time would break the sort order.
            if (std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inSlope) &&
                std::isfinite(k.outSlope)) {
                out.push_back(k);
            }
        }
    }
    if (out.empty()) {
        Log::Warning("AnimationCurve: no usable keys, using a straight line");
        return AnimationCurve();
    }
    return AnimationCurve(std::move(out));
}

int AnimationCurve::AddKey(const Key& key) {
    // A key with an equal time goes after those already there: with keys at 0 and 1, adding one at
    // 1 returns index 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    it = keys.insert(it, key);
    return static_cast<int>(it - keys.begin());
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Relies on the end checks: with t after the first time and before the last, hi has a key on
    // both sides. At a time shared by two inner keys the later one wins, so values 2 then 5 at
    // time 1 give 5 at t = 1.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *hi;
    const Key& a = *(hi - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Cubic Hermite basis; slopes are per unit of time, so they scale with the span.
    const float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    const float h10 = u3 - 2.0f * u2 + u;
    const float h01 = -2.0f * u3 + 3.0f * u2;
    const float h11 = u3 - u2;
    // For EaseInOut(0, 0, 1, 10) at t = 0.25 the slopes are 0 and h01 is 0.15625, so the result is
    // 1.5625.
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

float AnimationCurve::EvaluateNormalized(float u) const {
    // An empty curve acts as linear easing here, while Evaluate would give 0. With keys from 2 to
    // 6, u = 0.25 evaluates at time 3.
    if (keys.empty()) return u;
    return Evaluate(StartTime() + (EndTime() - StartTime()) * u);
}

float AnimationCurve::StartTime() const {
    return keys.empty() ? 0.0f : keys.front().time;
}
float AnimationCurve::EndTime() const {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace Engine
