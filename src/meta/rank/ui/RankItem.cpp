#include "meta/rank/ui/RankItem.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/text/Text.h"

namespace Tarnwick::UI::UIForms {

void RankItem::SetData(int newRank, const std::string& name, int newScore, const std::string& newCountry) {
    rank = newRank;
    GetObject().SetName(name);
    score = newScore;
    country = newCountry;
    UpdateUI();
}

void RankItem::UpdateRank(int newRank) {
    rank = newRank;
    UpdateUI();
}

const std::string& RankItem::Name() const { return GetObject().Name(); }

void RankItem::UpdateUI() {}

void RankItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(txtRank);
    map.Remap(txtName);
    map.Remap(txtScore);
    map.Remap(imgIcon);
}

}  // namespace Tarnwick::UI::UIForms
