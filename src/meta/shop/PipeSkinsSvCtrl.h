#pragma once
// PipeSkinsSvCtrl: the shop's grid of bottle skins; selecting an owned skin puts it on every bottle.
#include "meta/shop/ShopSvCtrl.h"

namespace Tarnwick::UI::UIForms {

class PipeSkinsSvCtrl : public ShopSvCtrl {
    ENGINE_COMPONENT(PipeSkinsSvCtrl)

  public:
    PipeSkinsSvCtrl() = default;
    PipeSkinsSvCtrl(const PipeSkinsSvCtrl& other) = default;

    void SelectItem(ItemBase* item) override;
    void UpdateItems() override;

  protected:
    int ItemCount() const override;
    int CurrentId() const override;
};

}  // namespace Tarnwick::UI::UIForms
