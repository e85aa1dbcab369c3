#pragma once
// ShopItem: a tile of something the player can own: it shows a lock until the item is owned, and its
// look follows three states: locked, owned, and owned and in use (selected).
#include "ui/lists/ItemBase.h"

namespace Tarnwick::UI::UIForms {

class ShopItem : public ItemBase {
  public:
    ShopItem() = default;
    ShopItem(const ShopItem& other) = default;

    // Set in the template.
    Engine::Object* locked = nullptr;

    // Whether the player owns this item.
    virtual bool Unlocked() const = 0;
    // Fresh look from the shop record: picture on, not selected, locked when not owned.
    virtual void Init();
    virtual void OnLocked();
    // Init again.
    bool OnUnlocked() override;
    void OnSelected() override;
    void OnDeselected() override;

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
