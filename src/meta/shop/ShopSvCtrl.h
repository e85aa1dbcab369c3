#pragma once
// ShopSvCtrl: a shop grid of every item of one kind, two tiles to a row. It builds its tiles once,
// refreshes them each time the shop is shown, and scrolls to an item (after a purchase) and selects it.
#include <functional>

#include "engine/tween/Tween.h"
#include "ui/lists/SvCtrlBase.h"

namespace Tarnwick::UI::UIForms {

class ShopItem;

class ShopSvCtrl : public SvCtrlBase {
  public:
    ShopSvCtrl() = default;
    ShopSvCtrl(const ShopSvCtrl& other) : SvCtrlBase(other) {}

    // One row of two tiles, in reference pixels.
    static constexpr float RowHeight = 526.0f;
    static constexpr float ColumnOffset = 262.0f;
    static constexpr float ScrollTime = 0.2f;

    // Makes the tiles (once); the current item is selected.
    void Build();
    // Every tile looks afresh at the shop record; the current item is selected.
    virtual void UpdateItems() = 0;
    // Moves the grid to show id's row (as far as the grid scrolls) and selects id.
    void ScrollTo(int id);
    // The content height where ScrollTo(id) puts the grid.
    float ScrollHeightFor(int id) const;
    // A tile's tap: an owned item is selected; a locked one is handed to onLockedTap (the page says how
    // to get one) and changes nothing.
    void OnTileTapped(ItemBase* item);
    std::function<void(ItemBase& tile)> onLockedTap;

  protected:
    virtual int ItemCount() const = 0;
    virtual int CurrentId() const = 0;
    // Refreshes every tile and gives the current one the selection.
    void RefreshAll();

  private:
    Engine::Tween scrollTween;
};

}  // namespace Tarnwick::UI::UIForms
