/*
 * Switches a tile's picture and selection mark on or off, skipping a pointer the template left
 * unset, and passes its three pointers through the clone map when copied.
 */
#include "ui/lists/ItemBase.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarnwick::UI::UIForms {

void ItemBase::Awake() {
    if (img != nullptr) img->GetObject().SetActive(true);
}

void ItemBase::OnSelected() {
    if (selected != nullptr) selected->SetActive(true);
}

void ItemBase::OnDeselected() {
    if (selected != nullptr) selected->SetActive(false);
}

void ItemBase::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(img);
    map.Remap(selected);
    map.Remap(btn);
}

}  // namespace Tarnwick::UI::UIForms
