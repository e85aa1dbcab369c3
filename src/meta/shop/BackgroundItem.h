#pragma once
// BackgroundItem: a background tile, showing the background's own picture.
#include "meta/shop/ShopItem.h"

namespace Tarnwick::UI::UIForms {

class BackgroundItem : public ShopItem {
    ENGINE_COMPONENT(BackgroundItem)

  public:
    BackgroundItem() = default;
    BackgroundItem(const BackgroundItem& other) = default;

    bool Unlocked() const override;
    void Init() override;
};

}  // namespace Tarnwick::UI::UIForms
