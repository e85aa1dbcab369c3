#pragma once
// PipeUtils: finds a bottle skin by its shop id and answers its pictures and pour numbers. Skin 0 in
// the new look is its "_test" variant. Loaded skins are kept for the rest of the run; one that failed
// to load is asked for again next time.
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "board/liquid/PipePackage.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::Utility {

class PipeUtils {
  public:
    static inline std::unordered_map<std::string, std::shared_ptr<GamePlay::PipePackage>> PipePackages;

    // "PipePackages_pipepackage_{id}", or "..._0_test" for skin 0 in the new look.
    static std::string PipePackageLocation(int id);
    // Null when the skin cannot be loaded.
    static std::shared_ptr<GamePlay::PipePackage> GetPipePackage(int id);

    // A missing skin answers null pictures and the default numbers.
    static std::shared_ptr<Engine::Sprite> GetPipeSprite(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeBackSprite(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeCoverSprite(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeMask(int id);
    static std::shared_ptr<Engine::Sprite> GetCapSprite(int id);
    static float GetPivotX(int id);
    // Both coordinates of the cap's pivot.
    static glm::vec2 GetCapPivotX(int id);
    static float GetEmptyAngle(int id);
    static float GetContainerPivotX(int id);
};

}  // namespace Tarnwick::Utility
