#include "flow/experiments/Exp10100NewUIImg.h"

#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "flow/experiments/ExperimentUtils.h"

namespace Tarnwick::Experiment {

void Exp10100NewUIImg::Awake() {
    if (!ExperimentUtils::Exp10100NewUI()) return;
    auto* image = GetComponent<Engine::Image>();
    if (image == nullptr) {
        Engine::Log::Warning("[experiment] Exp10100NewUIImg on {} has no image", GetObject().Name());
        return;
    }
    std::shared_ptr<Engine::Sprite> picture = spriteA;
    if (!picture && image->GetSprite() && !image->GetSprite()->name.empty())
        picture = Engine::AssetUtils::LoadAsset<Engine::Sprite>(image->GetSprite()->name + "_test");
    if (!picture) return;
    image->SetSprite(picture);
    if (setNativeSize) image->SetNativeSize();
}

}  // namespace Tarnwick::Experiment
