/*
 * Passes each call to its settable function when one is set, and otherwise does nothing or loads
 * the cover itself.
 */
#include "meta/shop/ShopLinks.h"

#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::UI::UIForms {

void ShopLinks::ChangePipesSkin(int id) {
    if (changePipesSkin) changePipesSkin(id);
}

std::string ShopLinks::CoverLocation(int id) {
    return Experiment::ExperimentUtils::ItemLocation("PipePackages_pipepackage_{0}", id) + "_cover";
}

std::shared_ptr<Engine::Sprite> ShopLinks::GetPipeCoverSprite(int id) {
    // A linked function has the last word: its null is returned as it is, without trying the
    // package or logging.
    if (getPipeCoverSprite) return getPipeCoverSprite(id);
    auto sprite = Engine::AssetUtils::LoadAsset<Engine::Sprite>(CoverLocation(id));
    if (!sprite) Engine::Log::Warning("[shop] no cover picture for skin {}", id);
    return sprite;
}

}  // namespace Tarnwick::UI::UIForms
