/*
 * Drives the fill of one image: the start value is set immediately, and the returned tween carries
 * it on to the target.
 */
#include "board/end/GiftCtrl.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Tarnwick::EndSreen {

Engine::Tween GiftCtrl::ChangePercent(float from, float to, float duration) {
    if (img == nullptr) return {};
    img->SetFillAmount(from);
    return Engine::Tweens::Fill(*img, to, duration);
}

void GiftCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(img);
}

}  // namespace Tarnwick::EndSreen
