#pragma once
// EmotionAnime: the worried face of the quit and rating pop-ups: the eyes rock from side to side,
// the brows bob while both hands tremble, for as long as the pop-up shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace Tarnwick::UI::UIComponents {

class EmotionAnime : public Engine::Component {
    ENGINE_COMPONENT(EmotionAnime)
  public:
    EmotionAnime() = default;
    EmotionAnime(const EmotionAnime& other);

    Engine::Ref<Engine::Object> eyeLeft, eyeRight;
    Engine::Ref<Engine::Object> browLeft, browRight;
    Engine::Ref<Engine::Object> handLeft, handRight;
    Engine::Ref<Engine::Object> tearLeft, tearRight;  // part of the face, not animated
    Engine::Sequence emotionSeq;
    Engine::Sequence browSeq;

    static constexpr float kEyeAngle = 4.5f;
    static constexpr float kEyeTime = 0.1f;
    static constexpr float kBrowLow = 35.4f;
    static constexpr float kBrowHigh = 37.4f;
    static constexpr float kBrowTime = 0.2f;
    static constexpr float kHandShakeTime = 0.15f;
    static constexpr float kHandShake = 1.5f;

    void PlayEmotionAnime();
    // Kills both loops where they are.
    void StopEmotionAnime();
    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void OnDisable() override { StopEmotionAnime(); }
};

}  // namespace Tarnwick::UI::UIComponents
