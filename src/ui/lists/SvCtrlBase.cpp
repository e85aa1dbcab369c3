/*
 * Moves the selection between tiles and refreshes a tile after a purchase, using the tile's id as
 * its index in items.
 */
#include "ui/lists/SvCtrlBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "ui/lists/ItemBase.h"

namespace Tarnwick::UI::UIForms {

SvCtrlBase::SvCtrlBase(const SvCtrlBase& other)
    : Engine::Component(other), itemTemplate(other.itemTemplate), content(other.content) {}

void SvCtrlBase::SelectItem(ItemBase* item) {
    if (item == nullptr) return;
    // Selecting the selected tile again deselects it first, so it still ends up selected.
    if (SelectedItem != nullptr) SelectedItem->OnDeselected();
    item->OnSelected();
    SelectedItem = item;
}

void SvCtrlBase::UnlockItem(int id) {
    if (id < 0 || id >= static_cast<int>(items.size())) return;
    ItemBase* item = items[static_cast<std::size_t>(id)];
    // OnUnlocked may change the look, so a selected tile is marked again afterwards.
    if (item != nullptr && item->OnUnlocked() && item == SelectedItem) item->OnSelected();
}

void SvCtrlBase::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(itemTemplate);
    map.Remap(content);
}

}  // namespace Tarnwick::UI::UIForms
