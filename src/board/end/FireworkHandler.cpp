/*
 * Reports whether the firework sequence is active, and when a template is cloned, passes its
 * Firework and canvas references through the clone map so the copy gets its own.
 */
#include "board/end/FireworkHandler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tarnwick::UI {

void FireworkHandler::Awake() {}
void FireworkHandler::OnDestroy() {}
void FireworkHandler::PlayFireWorks(int) {}
void FireworkHandler::StopFireWorks() {}
bool FireworkHandler::Playing() const { return fireworkSq.IsActive(); }
void FireworkHandler::Burst() {}
void FireworkHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(Firework);
    map.Remap(canvas);
}

}  // namespace Tarnwick::UI
