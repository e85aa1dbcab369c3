#pragma once
// EmotionFace: the expression of a pop-up's face. A mood from 0 (neutral) through 1 (in tears) to 5
// (delighted) picks the mouth, tilts the brows and shows the tears only when the face cries; the
// rating prompt moves it with the stars the player chooses.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick::UI::UIComponents {

class EmotionFace : public Engine::Component {
    ENGINE_COMPONENT(EmotionFace)
  public:
    static constexpr int kMoods = 6;

    EmotionFace() = default;
    EmotionFace(const EmotionFace& other);

    Engine::Image* mouth = nullptr;
    // One mouth a mood, neutral first; a shorter list keeps its last mouth for the moods beyond it.
    std::vector<std::shared_ptr<Engine::Sprite>> mouths;
    Engine::Ref<Engine::Object> browLeft, browRight;
    Engine::Ref<Engine::Object> tearLeft, tearRight;
    // The mood the face wakes with.
    int mood = 0;

    void SetMood(int value);
    // How far the inner ends of the brows rise (degrees) for a mood: worry lifts them, joy lets go.
    static float BrowTilt(int mood);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override { SetMood(mood); }
};

}  // namespace Tarnwick::UI::UIComponents
