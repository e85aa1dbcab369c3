/*
 * Ties the shared grid to the bottle-skin record: count and current id are read from ShopUtils,
 * and selecting a tile writes the record.
 */
#include "meta/shop/PipeSkinsSvCtrl.h"

#include "data/DataManager.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopLinks.h"
#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

using Utility::ShopUtils;

int PipeSkinsSvCtrl::ItemCount() const {
    return ShopUtils::PipeSkinCount;
}
int PipeSkinsSvCtrl::CurrentId() const {
    return ShopUtils::CurrentPipeSkin();
}

// A locked tile is turned away before anything changes. The record is written before the board
// repaints.
void PipeSkinsSvCtrl::SelectItem(ItemBase* item) {
    auto* shopItem = dynamic_cast<ShopItem*>(item);
    if (shopItem == nullptr || !shopItem->Unlocked()) return;
    SvCtrlBase::SelectItem(item);
    Manager::DataManager::I().ShopData.currentPipeSkin = item->id;
    ShopLinks::ChangePipesSkin(item->id);
}

void PipeSkinsSvCtrl::UpdateItems() {
    RefreshAll();
}

}  // namespace Tarnwick::UI::UIForms
