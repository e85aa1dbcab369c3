#pragma once
// BackgroundsSvCtrl: the shop's grid of backgrounds; selecting an owned one shows it behind the board.
#include "meta/shop/ShopSvCtrl.h"

namespace Tarnwick::UI::UIForms {

class BackgroundsSvCtrl : public ShopSvCtrl {
    ENGINE_COMPONENT(BackgroundsSvCtrl)

  public:
    BackgroundsSvCtrl() = default;
    BackgroundsSvCtrl(const BackgroundsSvCtrl& other) = default;

    void SelectItem(ItemBase* item) override;
    void UpdateItems() override;

  protected:
    int ItemCount() const override;
    int CurrentId() const override;
};

}  // namespace Tarnwick::UI::UIForms
