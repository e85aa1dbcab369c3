#pragma once
// ItemBase: one tile of a scrolling grid (the shop's, the language list's): its catalogue id, its
// picture, its selection mark and the button that taps it. The grid owns the tiles and tells them when
// they are selected.
#include "engine/core/Component.h"

namespace Engine {
class Button;
class Image;
class Object;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class ItemBase : public Engine::Component {
  public:
    ItemBase() = default;
    ItemBase(const ItemBase& other) = default;

    int id = 0;
    // Set in the template.
    Engine::Image* img = nullptr;
    Engine::Object* selected = nullptr;
    Engine::Button* btn = nullptr;

    virtual void OnSelected();
    virtual void OnDeselected();
    // The item became the player's (a purchase): the tile takes its fresh look. False when the tile
    // has no owned look of its own.
    virtual bool OnUnlocked() { return false; }

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::UI::UIForms
