#include "ui/effects/FireworkHandler.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tarnwick::UI {

namespace {

// The burst area is the reference screen around the firework's home.
constexpr int kHalfWidth = 540;
constexpr int kHalfHeight = 960;
constexpr float kWaitBefore = 0.5f;
constexpr float kWaitAfter = 1.0f;

// A plain burst of sparks, for a manager template that lost its firework.
Engine::ParticleEmitter* MakeDefaultFirework(Engine::Object& parent) {
    Engine::Object* object = Engine::Object::Create("Firework", &parent);
    auto* emitter = object->AddComponent<Engine::ParticleEmitter>();
    emitter->duration = 0.2f;
    emitter->bursts = {{0.0f, 60, 1, 0.1f}};
    emitter->startLifetime = {0.8f, 1.3f};
    emitter->startSpeed = {250.0f, 650.0f};
    emitter->startSize = {14.0f, 26.0f};
    emitter->gravity = {0.0f, -450.0f};
    emitter->drag = 1.5f;
    emitter->startColorMin = Engine::Color(1.0f, 0.8f, 0.3f, 1.0f);
    emitter->startColorMax = Engine::Color(1.0f, 0.4f, 0.6f, 1.0f);
    emitter->sizeOverLifetimeEnd = 0.2f;
    emitter->SetRaycastTarget(false);
    return emitter;
}

}  // namespace

void FireworkHandler::Awake() {
    if (Firework == nullptr) {
        Engine::Log::Warning("FireworkHandler: no Firework in the template; a plain one is made");
        Firework = MakeDefaultFirework(GetObject());
    }
    Engine::Object& fireworkObject = Firework->GetObject();
    canvas = fireworkObject.GetComponent<Engine::Canvas>();
    if (canvas == nullptr) canvas = fireworkObject.AddComponent<Engine::Canvas>();
    // The bursts draw between a screen and its dimming layer, whatever the manager's own order.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
}

void FireworkHandler::OnDestroy() {
    fireworkSq.Kill();
}

void FireworkHandler::PlayFireWorks(int sortOrder) {
    if (canvas != nullptr) canvas->SetSortingOrder(sortOrder);
    fireworkSq.Kill();
    Engine::Ref<FireworkHandler> self(this);
    fireworkSq = Engine::Sequence::Create();
    fireworkSq.AppendInterval(kWaitBefore)
        .AppendCallback([self] {
            if (FireworkHandler* handler = self.Get()) handler->Burst();
        })
        .AppendInterval(kWaitAfter)
        .SetLoops(-1);
    fireworkSq.SetTarget(this);
}

void FireworkHandler::StopFireWorks() {
    fireworkSq.Kill();
}

bool FireworkHandler::Playing() const {
    return fireworkSq.IsActive();
}

void FireworkHandler::Burst() {
    ++burstCount;
    if (Firework == nullptr) return;
    const int x = Engine::Random::Range(-kHalfWidth, kHalfWidth);
    const int y = Engine::Random::Range(-kHalfHeight, kHalfHeight);
    Engine::Object& object = Firework->GetObject();
    object.Rect().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    if (!object.ActiveSelf()) object.SetActive(true);
    // The effect plays as a whole: its child emitters (trails, glitter) go off with it.
    std::vector<Engine::ParticleEmitter*> emitters;
    object.GetComponentsInChildren(emitters, true);
    for (Engine::ParticleEmitter* emitter : emitters) emitter->Play();
}

void FireworkHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(Firework);
    map.Remap(canvas);
}

}  // namespace Tarnwick::UI
