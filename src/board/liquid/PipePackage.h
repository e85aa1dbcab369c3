#pragma once
// PipePackage: one bottle skin as a data asset: its pictures (front, optional back, inner mask, shop
// cover, cap) and the pour numbers that fit its shape. Loaded from the package's "pipepackage" JSON
// files ("PipePackages_pipepackage_{id}"), which name their pictures by location.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
struct AssetRequest;
}  // namespace Engine

namespace Tarnwick::GamePlay {

struct PipePackage {
    std::string name;
    std::shared_ptr<Engine::Sprite> pipeFront;
    // May be null: the skin draws nothing behind its liquid.
    std::shared_ptr<Engine::Sprite> pipeBack;
    // Opaque pixels (alpha above 0.95) are inside the bottle.
    std::shared_ptr<Engine::Sprite> mask;
    std::shared_ptr<Engine::Sprite> cover;
    // The cover with each unit's colour symbol; may be null (the plain cover serves).
    std::shared_ptr<Engine::Sprite> coverSymbols;
    std::shared_ptr<Engine::Sprite> cap;
    // The mouth corner liquid leaves over, as a fraction of the bottle's width.
    float pivotX = 0.0f;
    // The liquid column's pivot while pouring, as a fraction of the width.
    float containerPivotX = 0.0f;
    glm::vec2 capPivot{0.5f, 0.5f};
    // The tilt (degrees) at which a bottle that pours out everything ends.
    float emptyAngle = 90.0f;

    // Makes LoadAsset<PipePackage> work; safe to call more than once.
    static void RegisterLoader();
    // The loader itself: null (and a log line) for a file that is not a skin.
    static std::shared_ptr<PipePackage> Load(const Engine::AssetRequest& request);
};

}  // namespace Tarnwick::GamePlay
