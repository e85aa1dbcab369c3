/*
 * Finds bottle skins by id and hands out their pictures and pour numbers. The getters all go
 * through GetPipePackage, which loads a skin on first use and keeps it in PipePackages under its
 * location. When a skin cannot be loaded, pictures come back null and numbers take the PipePackage
 * defaults, so callers need a null check only for pictures.
 */
#include "board/liquid/PipeUtils.h"

#include <fmt/format.h>

#include "board/liquid/ColorSymbols.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::Utility {

using GamePlay::PipePackage;

std::string PipeUtils::PipePackageLocation(int id) {
    // Only skin 0 has a second variant. The location is also the cache key, so the two variants
    // never share an entry.
    if (id == 0 && Experiment::ExperimentUtils::Exp10100NewUI())
        return fmt::format("PipePackages_pipepackage_{0}_test", 0);
    return fmt::format("PipePackages_pipepackage_{0}", id);
}

std::shared_ptr<PipePackage> PipeUtils::GetPipePackage(int id) {
    const std::string location = PipePackageLocation(id);
    // A stored null counts as a miss, so a skin that failed to load is tried again on the next
    // request.
    if (auto it = PipePackages.find(location); it != PipePackages.end() && it->second) return it->second;
    // Must come before LoadAsset, which needs the loader; repeated calls return at once.
    PipePackage::RegisterLoader();
    auto package = Engine::AssetUtils::LoadAsset<PipePackage>(location);
    PipePackages[location] = package;
    return package;
}

std::shared_ptr<Engine::Sprite> PipeUtils::GetPipeSprite(int id) {
    auto package = GetPipePackage(id);
    return package ? package->pipeFront : nullptr;
}

std::shared_ptr<Engine::Sprite> PipeUtils::GetPipeBackSprite(int id) {
    auto package = GetPipePackage(id);
    // Null can also mean a loaded skin that simply has no back picture.
    return package ? package->pipeBack : nullptr;
}

std::shared_ptr<Engine::Sprite> PipeUtils::GetPipeCoverSprite(int id) {
    auto package = GetPipePackage(id);
    if (!package) return nullptr;
    // The shop and the end screens show the liquid as the board does.
    if (GamePlay::ColorSymbols::On() && package->coverSymbols) return package->coverSymbols;
    // Also serves a skin without a symbols cover. The switch is read on each call, so changing it
    // needs no reload, but pictures already handed out stay as they were.
    return package->cover;
}

std::shared_ptr<Engine::Sprite> PipeUtils::GetPipeMask(int id) {
    auto package = GetPipePackage(id);
    return package ? package->mask : nullptr;
}

std::shared_ptr<Engine::Sprite> PipeUtils::GetCapSprite(int id) {
    auto package = GetPipePackage(id);
    return package ? package->cap : nullptr;
}

float PipeUtils::GetPivotX(int id) {
    auto package = GetPipePackage(id);
    return package ? package->pivotX : PipePackage{}.pivotX;
}

glm::vec2 PipeUtils::GetCapPivotX(int id) {
    auto package = GetPipePackage(id);
    return package ? package->capPivot : PipePackage{}.capPivot;
}

float PipeUtils::GetEmptyAngle(int id) {
    auto package = GetPipePackage(id);
    // A default-built package supplies the fallback, here 90 degrees, so the defaults are written
    // only in the struct.
    return package ? package->emptyAngle : PipePackage{}.emptyAngle;
}

float PipeUtils::GetContainerPivotX(int id) {
    auto package = GetPipePackage(id);
    return package ? package->containerPivotX : PipePackage{}.containerPivotX;
}

}  // namespace Tarnwick::Utility
