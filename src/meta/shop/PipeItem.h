#pragma once
// PipeItem: a bottle-skin tile: the skin's cover picture, centred at its natural size over a backdrop.
#include "meta/shop/ShopItem.h"

namespace Tarnwick::UI::UIForms {

class PipeItem : public ShopItem {
    ENGINE_COMPONENT(PipeItem)

  public:
    PipeItem() = default;
    PipeItem(const PipeItem& other) = default;

    // Set in the template.
    Engine::Object* bg = nullptr;

    bool Unlocked() const override;
    void Init() override;
    void OnDeselected() override;

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms
