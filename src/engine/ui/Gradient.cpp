/*
 * Evaluates colour and alpha separately through one shared sampler, so the two key lists may
 * differ in length and times.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {
// Needs keys sorted by time. Outside their range the nearest end key holds; an empty list gives
// the fallback.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way. Two
            // keys at the same time make a hard step.
            const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 rgb = Sample(colorKeys, t, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb, a};
}

Gradient Gradient::Between(const Color& start, const Color& end) {
    Gradient g;
    g.colorKeys = {{0.0f, glm::vec3(start)}, {1.0f, glm::vec3(end)}};
    g.alphaKeys = {{0.0f, start.a}, {1.0f, end.a}};
    return g;
}

}  // namespace Engine
