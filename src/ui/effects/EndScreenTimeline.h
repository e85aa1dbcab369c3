#pragma once
// EndScreenTimeline: the pieces the level end screen and the daily end screen both put in their win
// show (the coins won popping up and counting in, the balance bar, the spinning halo, the fireworks and
// the percent label), so the two screens keep the same look and timing from one place.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Component;
class Object;
class Sequence;
class Text;
}  // namespace Engine

namespace Tarnwick::EndSreen {

class EndScreenTimeline {
  public:
    static constexpr float kGrowTime = 0.5f;

    static void SetScale(Engine::Object* object, float scale);
    static void SetScale(Engine::Component* component, float scale);
    // A missing template part gets a tween of nothing, which keeps the timeline's timing.
    static Engine::Tween GrowTo(Engine::Object* object, float scale, float duration, Engine::Ease ease);
    // At `at`: the coins group pops up while `label` counts to `count`, then shrinks away; the balance
    // bar grows in beside it.
    static void InsertCoinsWon(Engine::Sequence& sequence, float at, Engine::Object* coins,
                               Engine::Text* label, int count, Engine::Object* coinBar);
    // The halo's endless slow turn; an empty tween without a halo.
    static Engine::Tween SpinHalo(Engine::Object* halo);
    // Whole percent, as the bars' labels show it.
    static std::string PercentText(float value);
    // Fireworks behind a form drawn at `sortingOrder`; false when there is no firework handler.
    static bool PlayFireworks(int sortingOrder);
    static void StopFireworks();
    // The dimming layer blurs and darkens what the screen covers (the board, its titles and bubbles),
    // taken as `form` comes in; a layer without a FrostedBackdrop stays as the template made it.
    static void FrostBehind(Engine::Canvas* darkCanvas, Engine::CanvasGroup* form);
};

}  // namespace Tarnwick::EndSreen
