/*
 * Swaps an image's picture once, on waking, if the experiment is on: a set spriteA wins, otherwise
 * the replacement is loaded by a name derived from the current sprite's.
 */
#include "flow/experiments/Exp10100NewUIImg.h"

#include <string>
#include <string_view>

#include "data/experiment/ExperimentUtils.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Experiment {

void Exp10100NewUIImg::Awake() {
    if (!ExperimentUtils::Exp10100NewUI()) return;
    auto* image = GetComponent<Engine::Image>();
    if (image == nullptr) {
        Engine::Log::Warning("[experiment] Exp10100NewUIImg on {} has no image", GetObject().Name());
        return;
    }
    std::shared_ptr<Engine::Sprite> picture = spriteA;
    // A copy of an image that already swapped holds the "_test" picture itself.
    static constexpr std::string_view kSuffix = "_test";
    if (!picture && image->GetSprite()) {
        const std::string& name = image->GetSprite()->name;
        // Without this test a copied "leaf_test" would ask for "leaf_test_test".
        const bool swapped = name.size() >= kSuffix.size() && name.ends_with(kSuffix);
        if (!name.empty() && !swapped)
            picture = Engine::AssetUtils::LoadAsset<Engine::Sprite>(name + "_test");
    }
    if (!picture) return;
    image->SetSprite(picture);
    // Sizing follows the swap, so it measures the new picture and not the old one.
    if (setNativeSize) image->SetNativeSize();
}

}  // namespace Tarnwick::Experiment
