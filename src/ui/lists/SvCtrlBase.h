#pragma once
// SvCtrlBase: a scrolling grid of item tiles made from one tile template inside a scrolled container.
// It keeps the tiles in id order and which one is selected; the shop's grids and the language list
// build on it.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Object;
}

namespace Tarnwick::UI::UIForms {

class ItemBase;

class SvCtrlBase : public Engine::Component {
  public:
    SvCtrlBase() = default;
    // A copy keeps its template references, not the tiles (it makes its own).
    SvCtrlBase(const SvCtrlBase& other);

    // Set in the template.
    Engine::Object* itemTemplate = nullptr;  // kept inactive; tiles are copies of it
    Engine::Object* content = nullptr;
    // The tiles, in id order.
    std::vector<ItemBase*> items;
    ItemBase* SelectedItem = nullptr;

    // The previous tile loses its selection and this one takes it.
    virtual void SelectItem(ItemBase* item);
    // The tile of id refreshes its look (after a purchase).
    void UnlockItem(int id);

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
