#pragma once
// RankUpAnim: the climb after a win, on the rank-up screen. It builds a window of opponent rows from
// a little below the player's old place to a little above the new one, lifts a floating copy of the
// player's row, scrolls the column up to the new place, opens a gap there and lets the old row fold
// away. The rows live for one showing: Clear (when the view hides) destroys them.
#include <array>
#include <functional>
#include <vector>

#include "data/records/RankData.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class Object;
class RectTransform;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class RankUpItem;
class Top3RankItem;

class RankUpAnim : public Engine::Component {
    ENGINE_COMPONENT(RankUpAnim)

  public:
    RankUpAnim() = default;
    // A copy starts without rows of its own; the template references are remapped.
    RankUpAnim(const RankUpAnim& other)
        : Engine::Component(other),
          placeHolder(other.placeHolder),
          content(other.content),
          view(other.view),
          overlay(other.overlay),
          npcItemTemplate(other.npcItemTemplate),
          playerItemTemplate(other.playerItemTemplate),
          top3(other.top3),
          itemHeight(other.itemHeight) {}

    // An empty row whose height opens the gap the player lands in.
    Engine::RectTransform* placeHolder = nullptr;
    // The scrolled column of rows (y grows to scroll the column up).
    Engine::RectTransform* content = nullptr;
    // The clipped window over the column; its height is itemHeight times the rows shown.
    Engine::RectTransform* view = nullptr;
    // A layer over the view, unclipped, for the floating copy (the view itself when unset).
    Engine::RectTransform* overlay = nullptr;
    // Inactive rows to copy: an opponent's and the player's.
    Engine::Object* npcItemTemplate = nullptr;
    Engine::Object* playerItemTemplate = nullptr;
    std::array<Top3RankItem*, 3> top3{};

    // A copy of the ladder as it stood when the climb was prepared.
    Data::RankData rankData;
    std::vector<RankUpItem*> npcItems;
    RankUpItem* playerItem = nullptr;
    RankUpItem* playerCopy = nullptr;
    int fromIndex = 0;
    int toIndex = 0;
    int rankFromIndex = 0;
    int rankToIndex = 0;
    int npcFromIndex = 0;
    int npcToIndex = 0;
    int npcCount = 0;
    Engine::Sequence seq;
    std::function<void()> onComplete;
    float itemHeight = 122.0f;

    // Prepares the window for the win just counted and shows rows rows at a time.
    void Init(int rows, std::function<void()> onComplete);
    // Runs the climb; nothing (and no onComplete) when the place did not change.
    void Play();
    // Seconds the scroll takes for a gain of places: 1 s, up to 2.5 s from 20 places.
    static float ClimbDuration(int placesGained);
    // Stops the climb and destroys every row made for this showing.
    void Clear();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RankUpItem* MakeRow(Engine::Object* rowTemplate);
    int SiblingFor(int rowPosition) const;
    void SetPodium(int playerIndex, int playerScore);
    void RebuildColumn();
};

}  // namespace Tarnwick::UI::UIForms
