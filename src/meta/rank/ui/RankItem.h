#pragma once
// RankItem: one row of the weekly ladder: place, name, score (as a level label) and country badge.
// The shown name is the row object's own name, so a row found in the scene tells who it is. Derived
// rows (the player's, the podium's, the climb's) change how the same data is drawn.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Text;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class RankItem : public Engine::Component {
    ENGINE_COMPONENT(RankItem)

  public:
    Engine::Text* txtRank = nullptr;
    Engine::Text* txtName = nullptr;
    Engine::Text* txtScore = nullptr;
    Engine::Image* imgIcon = nullptr;
    // 1-based place shown.
    int rank = 0;
    int score = 0;
    std::string country;
    std::shared_ptr<Engine::Sprite> icon;

    // Stores the values (the name as the object's name) and redraws.
    void SetData(int rank, const std::string& name, int score, const std::string& country);
    // A new place, everything else kept.
    void UpdateRank(int rank);
    // The name shown: the row object's name.
    const std::string& Name() const;
    // How the player's stored name is shown: the default one in the interface language ("rank_you").
    static std::string PlayerName(const std::string& stored);
    virtual void UpdateUI();

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
