/*
 * Writes the stored bronze, silver and golden counts into three texts.
 */
#include "meta/daily/ui/TrophiesCtrl.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/text/Text.h"

namespace Tarnwick::UI::UIForms {

// Takes the counts as they are at the call; nothing here listens for changes, so it has to be
// called again after they change.
void TrophiesCtrl::UpdateTrophiesCount() {
    const auto& data = Manager::DataManager::I().DailyChallengeData;
    if (txtB != nullptr) txtB->SetText(std::to_string(data.bronze));
    if (txtS != nullptr) txtS->SetText(std::to_string(data.silver));
    if (txtG != nullptr) txtG->SetText(std::to_string(data.golden));
}

void TrophiesCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(txtB);
    map.Remap(txtS);
    map.Remap(txtG);
}

}  // namespace Tarnwick::UI::UIForms
