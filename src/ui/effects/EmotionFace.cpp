/*
 * Turns a mood number into a face: SetMood clamps and stores it, then sets mouth, tears and brows,
 * skipping parts that are not there. Awake applies the stored mood, so a template or a clone has
 * to carry only the number and the parts.
 */
#include "ui/effects/EmotionFace.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Tarnwick::UI::UIComponents {

EmotionFace::EmotionFace(const EmotionFace& other)
    : Engine::Component(other),
      mouth(other.mouth),
      mouths(other.mouths),
      browLeft(other.browLeft),
      browRight(other.browRight),
      tearLeft(other.tearLeft),
      tearRight(other.tearRight),
      mood(other.mood) {}

float EmotionFace::BrowTilt(int mood) {
    static constexpr float kTilt[kMoods] = {0.0f, 16.0f, 9.0f, 0.0f, -5.0f, -9.0f};
    // Clamping keeps the index inside the table: mood 7 reads entry 5, which is -9.
    return kTilt[std::clamp(mood, 0, kMoods - 1)];
}

void EmotionFace::SetMood(int value) {
    mood = std::clamp(value, 0, kMoods - 1);
    // The list must not be empty here, as size() - 1 would wrap round. With three mouths, mood 4
    // shows the one at index 2.
    if (mouth != nullptr && !mouths.empty()) {
        const auto& sprite = mouths[std::min<std::size_t>(static_cast<std::size_t>(mood), mouths.size() - 1)];
        if (sprite) mouth->SetSprite(sprite);
    }
    // Mood 1 alone shows the tears; each other mood hides them again.
    const bool crying = mood == 1;
    for (Engine::Object* tear : {tearLeft.Get(), tearRight.Get()})
        if (tear != nullptr) tear->SetActive(crying);
    // The left brow's inner end is its right end: it turns anticlockwise to rise; the right brow (the
    // same picture mirrored) turns the other way.
    const float tilt = BrowTilt(mood);
    // Mood 1 turns the left brow by 16 degrees and the right one by -16.
    if (Engine::Object* brow = browLeft.Get()) brow->Rect().SetLocalEulerAngles({0.0f, 0.0f, tilt});
    if (Engine::Object* brow = browRight.Get()) brow->Rect().SetLocalEulerAngles({0.0f, 0.0f, -tilt});
}

void EmotionFace::RemapReferences(const Engine::CloneMap& map) {
    // The mouth is a plain pointer but needs remapping as much as the references, or a clone would
    // change the original's mouth.
    map.Remap(mouth);
    map.Remap(browLeft);
    map.Remap(browRight);
    map.Remap(tearLeft);
    map.Remap(tearRight);
}

}  // namespace Tarnwick::UI::UIComponents
