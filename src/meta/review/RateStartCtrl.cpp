/*
 * Points the five star buttons at a clone's own objects once the row has been copied from its
 * template.
 */
#include "meta/review/RateStartCtrl.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"

namespace Tarnwick::UI::UIComponents {

void RateStartCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(Star_1);
    map.Remap(Star_2);
    map.Remap(Star_3);
    map.Remap(Star_4);
    map.Remap(Star_5);
}

}  // namespace Tarnwick::UI::UIComponents
