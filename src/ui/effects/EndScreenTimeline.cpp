/*
 * Builds the tweens of a win show and places them in a sequence the caller owns, and passes
 * firework and backdrop requests on to their handlers. The functions keep no state between calls.
 * Null objects are accepted: the step is skipped or replaced by a tween that changes nothing, so a
 * caller need not check its template first. Objects used in later callbacks are held through Ref
 * and looked up again when the callback runs. GrowTo is given only the end scale, so a part that
 * should pop up from nothing needs SetScale to 0 beforehand.
 */
#include "ui/effects/EndScreenTimeline.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "ui/effects/FireworkHandler.h"
#include "ui/forms/FrostedBackdrop.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::EndSreen {

namespace {
// Seconds for one full turn, so the halo moves 20 degrees a second.
constexpr float kHaloTurn = 18.0f;
}  // namespace

using Engine::Ease;
using Engine::Tweens;

void EndScreenTimeline::SetScale(Engine::Object* object, float scale) {
    if (object != nullptr) object->Rect().SetLocalScale({scale, scale, scale});
}

void EndScreenTimeline::SetScale(Engine::Component* component, float scale) {
    if (component != nullptr) SetScale(&component->GetObject(), scale);
}

Engine::Tween EndScreenTimeline::GrowTo(Engine::Object* object, float scale, float duration, Ease ease) {
    if (object == nullptr) return Tweens::Float(0.0f, 1.0f, duration, [](float) {});
    return Tweens::Scale(object->Rect(), scale, duration).SetEase(ease);
}

void EndScreenTimeline::InsertCoinsWon(Engine::Sequence& sequence, float at, Engine::Object* coins,
                                       Engine::Text* label, int count, Engine::Object* coinBar) {
    Engine::Ref<Engine::Object> group(coins);
    // The shrink is started by the growth's completion and is not a step of the sequence. With at
    // = 2 the group is full size at 2.5 and gone at 3.0, and the sequence's own length does not
    // count that last half second.
    sequence.Insert(at, GrowTo(coins, 1.0f, kGrowTime, Ease::OutBack).OnComplete([group] {
        if (Engine::Object* object = group.Get())
            Tweens::Scale(object->Rect(), 0.0f, kGrowTime).SetEase(Ease::InBack);
    }));
    if (label != nullptr) {
        Engine::Ref<Engine::Text> text(label);
        sequence.Insert(at, Tweens::Int(0, count, kGrowTime, [text](int value) {
                            if (Engine::Text* shown = text.Get()) shown->SetText(std::to_string(value));
                        }));
    }
    sequence.Insert(at, GrowTo(coinBar, 1.0f, kGrowTime, Ease::OutBack));
}

Engine::Tween EndScreenTimeline::SpinHalo(Engine::Object* halo) {
    if (halo == nullptr) return {};
    // Linear easing keeps the speed even where one loop ends and the next begins.
    return Tweens::LocalRotate(halo->Rect(), {0.0f, 0.0f, -360.0f}, kHaloTurn, Engine::RotateMode::FullTurn)
        .SetEase(Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Restart);
}

// Rounds down, so 0.999f gives 99.901 and shows 99%: a bar just short of full does not read 100%.
std::string EndScreenTimeline::PercentText(float value) {
    // The small epsilon keeps 0.29f (28.99998...) from showing as 28%.
    return std::to_string(static_cast<int>(std::floor(value * 100.0f + 1e-3f))) + "%";
}

bool EndScreenTimeline::PlayFireworks(int sortingOrder) {
    if (Manager::UIManager::IsNull()) return false;
    UI::FireworkHandler* fireworks = Manager::UIManager::I().GetHandler<UI::FireworkHandler>();
    if (fireworks == nullptr) return false;
    // One order below the form, so a form drawn at 10 has its bursts at 9.
    fireworks->PlayFireWorks(sortingOrder - 1);
    return true;
}

void EndScreenTimeline::StopFireworks() {
    if (Manager::UIManager::IsNull()) return;
    if (auto* fireworks = Manager::UIManager::I().GetHandler<UI::FireworkHandler>())
        fireworks->StopFireWorks();
}

void EndScreenTimeline::FrostBehind(Engine::Canvas* darkCanvas, Engine::CanvasGroup* form) {
    if (darkCanvas == nullptr) return;
    if (auto* frost = darkCanvas->GetComponent<UI::FrostedBackdrop>()) frost->Frost(form);
}

}  // namespace Tarnwick::EndSreen
