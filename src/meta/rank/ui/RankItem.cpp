/*
 * Keeps one ladder row's values and redraws its labels from them. SetData and UpdateRank both end
 * in the virtual UpdateUI, so a derived row's own drawing runs on either change.
 */
#include "meta/rank/ui/RankItem.h"

#include "engine/core/CloneMap.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "meta/rank/NpcGenerator.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/RankScreenLinks.h"

namespace Tarnwick::UI::UIForms {

void RankItem::SetData(int newRank, const std::string& name, int newScore, const std::string& newCountry) {
    rank = newRank;
    // The name must be on the object before UpdateUI, which reads it back through Name().
    GetObject().SetName(name);
    score = newScore;
    country = newCountry;
    UpdateUI();
}

void RankItem::UpdateRank(int newRank) {
    rank = newRank;
    UpdateUI();
}

std::string RankItem::PlayerName(const std::string& stored) {
    // Only a name equal to the default is translated, even if the player typed exactly that;
    // without a "rank_you" text the stored name is shown.
    if (stored != Rank::RankHelper::kDefaultPlayerName) return stored;
    return RankScreenLinks::TextOr("rank_you", stored);
}

const std::string& RankItem::Name() const {
    return GetObject().Name();
}

void RankItem::UpdateUI() {
    icon = Rank::NpcGenerator::GetCountryIcon(country);
    if (imgIcon != nullptr) {
        imgIcon->SetSprite(icon);
        // Without any picture a white square would stand in for the flag.
        imgIcon->SetEnabled(icon != nullptr);
    }
    if (txtRank != nullptr) txtRank->SetText(std::to_string(rank));
    if (txtName != nullptr) txtName->SetText(Name());
    if (txtScore != nullptr) txtScore->SetText(RankScreenLinks::Text("level", {std::to_string(score)}));
}

void RankItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(txtRank);
    map.Remap(txtName);
    map.Remap(txtScore);
    map.Remap(imgIcon);
}

}  // namespace Tarnwick::UI::UIForms
