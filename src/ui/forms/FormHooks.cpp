/*
 * Answers a background id through a replaceable hook, whose result is returned as it is, even
 * null, or else through the asset lookup.
 */
#include "ui/forms/FormHooks.h"

#include <fmt/format.h>

#include "engine/assets/AssetUtils.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::UI {

std::shared_ptr<Engine::Sprite> FormHooks::GetBackgroundSprite(int id) {
    if (getBackgroundSprite) return getBackgroundSprite(id);
    return Engine::AssetUtils::LoadAsset<Engine::Sprite>(fmt::format("Textures_bg_{}", id));
}

void FormHooks::Reset() {
    getBackgroundSprite = {};
}

}  // namespace Tarnwick::UI
