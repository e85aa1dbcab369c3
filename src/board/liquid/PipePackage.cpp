/*
 * Turns a bottle skin's JSON file into a PipePackage. Load gives up only when the bytes cannot be
 * read or are not a JSON object; a bad field is reported and leaves a null picture or a default
 * number in a package that is still returned. RegisterLoader ties Load to the asset system and has
 * to run before the first LoadAsset of this type.
 */
#include "board/liquid/PipePackage.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "config/OutsideJson.h"
#include "engine/assets/AssetUtils.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::GamePlay {

namespace {

using Json = nlohmann::json;

// A picture named by location; a missing one is logged and left null (required says how loudly).
std::shared_ptr<Engine::Sprite> SpriteField(const Engine::AssetRequest& request, const Json& value,
                                            const char* key, bool required) {
    auto it = value.find(key);
    // An absent key and an explicit null are treated alike, and are silent for an optional
    // picture.
    if (it == value.end() || it->is_null()) {
        if (required) request.Fail(std::string("the skin names no ") + key + " picture");
        return nullptr;
    }
    // From here on the skin did name something, so a failure is reported even when the picture is
    // optional.
    if (!it->is_string()) {
        request.Fail(std::string(key) + " is not a location name");
        return nullptr;
    }
    auto sprite = Engine::AssetUtils::LoadAsset<Engine::Sprite>(it->get<std::string>());
    if (!sprite)
        request.Fail(std::string(key) + " picture '" + it->get<std::string>() + "' cannot be loaded");
    return sprite;
}

float NumberField(const Engine::AssetRequest& request, const Json& value, const char* key, float fallback) {
    auto it = value.find(key);
    // An absent number is normal and keeps the fallback silently; an explicit null is reported by
    // the next check.
    if (it == value.end()) return fallback;
    // The type is tested first because get on a value that is not a number throws.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        request.Fail(std::string(key) + " is not a number");
        return fallback;
    }
    return it->get<float>();
}

}  // namespace

std::shared_ptr<PipePackage> PipePackage::Load(const Engine::AssetRequest& request) {
    auto bytes = request.ReadBytes();
    if (!bytes) return nullptr;
    Json value = Drovak::OutsideJson::Parse<Json>(bytes->begin(), bytes->end());
    if (value.is_discarded() || !value.is_object()) {
        request.Fail("a skin is a JSON object");
        return nullptr;
    }
    // Each number's fallback is the value the new package already holds, so a file without
    // emptyAngle keeps 90. Users of the package must expect null pictures, required ones included.
    auto package = std::make_shared<PipePackage>();
    package->name = request.location;
    package->pipeFront = SpriteField(request, value, "pipeFront", true);
    package->pipeBack = SpriteField(request, value, "pipeBack", false);
    package->mask = SpriteField(request, value, "mask", true);
    package->cover = SpriteField(request, value, "cover", true);
    package->coverSymbols = SpriteField(request, value, "coverSymbols", false);
    package->cap = SpriteField(request, value, "cap", true);
    package->pivotX = NumberField(request, value, "pivotX", package->pivotX);
    package->containerPivotX = NumberField(request, value, "containerPivotX", package->containerPivotX);
    package->emptyAngle = NumberField(request, value, "emptyAngle", package->emptyAngle);
    if (auto it = value.find("capPivot"); it != value.end()) {
        // The array and its size are checked before its elements are read. Both must be numbers,
        // otherwise the pivot stays at the centre, 0.5 and 0.5.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            package->capPivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            request.Fail("capPivot is not [x, y]");
    }
    return package;
}

void PipePackage::RegisterLoader() {
    // PipeUtils calls this on every cache miss, so the flag limits registration to the first call.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AssetUtils::RegisterLoader<PipePackage>("bottle skin", &PipePackage::Load);
}

}  // namespace Tarnwick::GamePlay
