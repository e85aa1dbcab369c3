/*
 * Supplies the background count and current id to the shop grid, and turns a selection into a
 * saved choice and a changed picture.
 */
#include "meta/shop/BackgroundsSvCtrl.h"

#include "data/DataManager.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopUtils.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

using Utility::ShopUtils;

int BackgroundsSvCtrl::ItemCount() const {
    return ShopUtils::BackgroundCount;
}
int BackgroundsSvCtrl::CurrentId() const {
    return ShopUtils::CurrentBackground();
}

void BackgroundsSvCtrl::SelectItem(ItemBase* item) {
    auto* shopItem = dynamic_cast<ShopItem*>(item);
    // A locked tile stops here, before the base selection, so the stored choice and picture stay
    // as they were.
    if (shopItem == nullptr || !shopItem->Unlocked()) return;
    SvCtrlBase::SelectItem(item);
    Manager::DataManager::I().ShopData.currentBackground = item->id;
    Manager::UIManager::I().ChangeBackground(item->id);
}

void BackgroundsSvCtrl::UpdateItems() {
    RefreshAll();
}

}  // namespace Tarnwick::UI::UIForms
