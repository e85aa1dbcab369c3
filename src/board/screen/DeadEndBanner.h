#pragma once
// DeadEndBanner: the gentle word on the game screen when a board can no longer be won: a soft panel
// under the level title saying "No way to win from here" (in the daily challenge, when pours could still
// sort it but more are needed than are left, that the moves left are too few), and a slow pulse on the button
// that helps (undo, or restart once the undo stock and its advert are gone). It fades in and out; it never
// blocks a tap.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Object;
class RectTransform;
}  // namespace Engine

namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIForms {

class GameUIForm;

class DeadEndBanner : public Engine::Component {
    ENGINE_COMPONENT(DeadEndBanner)

  public:
    DeadEndBanner() = default;
    // The banner is made for the one game screen; a copy makes its own.
    DeadEndBanner(const DeadEndBanner& other) : Engine::Component(other) {}

    static constexpr float FadeTime = 0.35f;
    static constexpr float PulseScale = 1.14f;
    static constexpr float HalfPulse = 0.55f;

    // The game screen's banner, made on first use.
    static DeadEndBanner& Of(GameUIForm& screen);

    // Shows the banner (the too-few-moves line when tooFewPours) and pulses `help`.
    void Show(bool tooFewPours, Engine::RectTransform* help);
    void Hide();
    bool Shown() const { return shown; }

  protected:
    void OnDestroy() override;

  private:
    void Build();
    void StopPulse();

    Engine::Object* panel = nullptr;
    Engine::CanvasGroup* group = nullptr;
    LocalizedText* line = nullptr;
    Engine::Tween fade;
    Engine::Sequence pulse;
    Engine::RectTransform* pulsing = nullptr;
    bool shown = false;
};

}  // namespace Tarnwick::UI::UIForms
