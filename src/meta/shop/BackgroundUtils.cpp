/*
 * Builds a background's asset location from its id and loads the sprite found there.
 * GetBackgroundSprite gets its location from GetBackgroundLocation, so both give the same answer,
 * and callers must be ready for a null sprite.
 */
#include "meta/shop/BackgroundUtils.h"

#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::Utility {

std::string BackgroundUtils::GetBackgroundLocation(int id) {
    return Experiment::ExperimentUtils::ItemLocation("Textures_bg_{0}", id);
}

std::shared_ptr<Engine::Sprite> BackgroundUtils::GetBackgroundSprite(int id) {
    const std::string location = GetBackgroundLocation(id);
    auto sprite = Engine::AssetUtils::LoadAsset<Engine::Sprite>(location);
    if (!sprite) Engine::Log::Warning("[shop] no background picture {}", location);
    return sprite;
}

}  // namespace Tarnwick::Utility
