/*
 * Moves the selection between tiles and refreshes a tile after a purchase, using the id as the
 * index into items.
 */
#include "meta/shop/SvCtrlBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "meta/shop/ShopItem.h"

namespace Tarnwick::UI::UIForms {

SvCtrlBase::SvCtrlBase(const SvCtrlBase& other)
    : Engine::Component(other), itemTemplate(other.itemTemplate), content(other.content) {}

void SvCtrlBase::SelectItem(ItemBase* item) {
    if (item == nullptr) return;
    // Deselecting comes before selecting, so picking the selected tile again still leaves it
    // selected.
    if (SelectedItem != nullptr) SelectedItem->OnDeselected();
    item->OnSelected();
    SelectedItem = item;
}

void SvCtrlBase::UnlockItem(int id) {
    if (id < 0 || id >= static_cast<int>(items.size())) return;
    if (auto* shopItem = dynamic_cast<ShopItem*>(items[static_cast<std::size_t>(id)])) {
        shopItem->Init();
        // Init comes first, so the selected state is applied last.
        if (shopItem == SelectedItem) shopItem->OnSelected();
    }
}

void SvCtrlBase::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(itemTemplate);
    map.Remap(content);
}

}  // namespace Tarnwick::UI::UIForms
