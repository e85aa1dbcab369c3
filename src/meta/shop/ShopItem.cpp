/*
 * Switches a tile's picture, lock and selection mark to match its state. Only Init asks
 * Unlocked(); the other state methods set the lock outright.
 */
#include "meta/shop/ShopItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Tarnwick::UI::UIForms {

namespace {
void Show(Engine::Object* part, bool on) {
    if (part != nullptr) part->SetActive(on);
}
}  // namespace

bool ShopItem::OnUnlocked() {
    Init();
    return true;
}

void ShopItem::Init() {
    if (img != nullptr) img->GetObject().SetActive(true);
    Show(selected, false);
    Show(locked, !Unlocked());
}

void ShopItem::OnLocked() {
    Show(locked, true);
    Show(selected, false);
}

void ShopItem::OnSelected() {
    Show(selected, true);
    Show(locked, false);
}

// Hides the lock without checking ownership, so it suits owned tiles only; Init brings the lock
// back where it belongs.
void ShopItem::OnDeselected() {
    Show(selected, false);
    Show(locked, false);
}

void ShopItem::RemapReferences(const Engine::CloneMap& map) {
    ItemBase::RemapReferences(map);
    map.Remap(locked);
}

}  // namespace Tarnwick::UI::UIForms
