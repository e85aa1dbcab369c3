#include "ui/effects/FireworkHandler.h"

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tarnwick::UI {

namespace {

constexpr float kWaitBefore = 0.5f;
constexpr float kWaitAfter = 1.0f;

// The opening volley: one burst on each note of the victory sound (C5 E5 G5 C6 a ninth of a second
// apart), then the closing chord's big one in the middle; spread over the screen's upper two thirds
// and its sides, where the end screen's own pictures leave room.
struct VolleyBurst {
    float at;
    glm::vec2 where;
    float amount;
};
constexpr VolleyBurst kVolley[] = {
    {0.0f, {-330.0f, 470.0f}, 1.0f},  {0.11f, {330.0f, 520.0f}, 1.0f}, {0.22f, {-420.0f, -40.0f}, 0.8f},
    {0.33f, {420.0f, 20.0f}, 0.8f},   {0.44f, {0.0f, 640.0f}, 1.6f},   {0.6f, {-200.0f, -520.0f}, 0.7f},
    {0.72f, {240.0f, -460.0f}, 0.7f},
};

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
    volleySq.Kill();
}

void FireworkHandler::PlayFireWorks(int sortOrder) {
    if (canvas != nullptr) canvas->SetSortingOrder(sortOrder);
    fireworkSq.Kill();
    volleySq.Kill();
    Engine::Ref<FireworkHandler> self(this);
    volleySq = Engine::Sequence::Create();
    for (const VolleyBurst& burst : kVolley)
        volleySq.InsertCallback(burst.at, [self, burst] {
            if (FireworkHandler* handler = self.Get()) handler->BurstAt(burst.where, burst.amount);
        });
    volleySq.SetTarget(this);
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
    volleySq.Kill();
}

bool FireworkHandler::Playing() const {
    return fireworkSq.IsActive();
}

void FireworkHandler::Burst() {
    ++burstCount;
    if (Firework == nullptr) return;
    // Anywhere on the screen around the firework's home.
    const glm::vec2 half = Engine::Camera::ScreenSize() * 0.5f;
    const int x = Engine::Random::Range(-static_cast<int>(half.x), static_cast<int>(half.x));
    const int y = Engine::Random::Range(-static_cast<int>(half.y), static_cast<int>(half.y));
    Engine::Object& object = Firework->GetObject();
    object.Rect().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    if (!object.ActiveSelf()) object.SetActive(true);
    // The effect plays as a whole: its child emitters (trails, glitter) go off with it.
    std::vector<Engine::ParticleEmitter*> emitters;
    object.GetComponentsInChildren(emitters, true);
    for (Engine::ParticleEmitter* emitter : emitters) emitter->Play();
}

void FireworkHandler::BurstAt(glm::vec2 at, float amount) {
    ++volleyCount;
    if (Firework == nullptr) return;
    Engine::Object& object = Firework->GetObject();
    object.Rect().SetLocalPosition({at.x, at.y, 0.0f});
    if (!object.ActiveSelf()) object.SetActive(true);
    // Thrown at once rather than played: the bursts before it are still in the air.
    std::vector<Engine::ParticleEmitter*> emitters;
    object.GetComponentsInChildren(emitters, true);
    for (Engine::ParticleEmitter* emitter : emitters) {
        const int count = emitter->bursts.empty() ? 40 : emitter->bursts.front().count;
        emitter->Emit(static_cast<int>(static_cast<float>(count) * amount));
    }
}

void FireworkHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(Firework);
    map.Remap(canvas);
}

}  // namespace Tarnwick::UI
