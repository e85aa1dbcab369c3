/*
 * Keys everything on the scene's address: the frame step advances the shared manager under it, and
 * the destructor drops the tweens owned under it.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

TweenSystem::TweenSystem(Scene& owner) : scene(owner) {
    systemId = scene.AddSystem(FramePhase::Tweens, "tweens", [this] {
        const FrameClock& clock = scene.Clock();
        TweenManager::Instance().Advance(clock.DeltaTime(), clock.UnscaledDeltaTime(), &scene);
    });
}

TweenSystem::~TweenSystem() {
    TweenManager::Instance().DropOwned(&scene);
}

void TweenSystem::EnsureForCurrentScene() {
    // With no current scene, nothing is bound.
    if (Scene* current = Scene::Current()) current->Extension<TweenSystem>();
}

}  // namespace Engine
