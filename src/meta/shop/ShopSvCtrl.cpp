/*
 * Fills a two-column scrolling grid with tiles and keeps the selection in step with the current
 * id. Build must run first, since RefreshAll and ScrollTo work on the tiles it stores in items.
 * Taps pass through OnTileTapped, which sends locked tiles to onLockedTap and the rest to
 * SelectItem.
 */
#include "meta/shop/ShopSvCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "meta/shop/ShopItem.h"

namespace Tarnwick::UI::UIForms {

void ShopSvCtrl::Build() {
    // A second call does nothing, so tiles and their listeners are not doubled.
    if (!items.empty()) return;
    if (itemTemplate == nullptr || content == nullptr) {
        Engine::Log::Warning("[shop] {} has no tile template or content; the grid stays empty", TypeName());
        return;
    }
    const int n = ItemCount();
    // Rounds up, so 5 tiles take (5 + 1) / 2 = 3 rows.
    const int rows = (n + 1) / 2;
    Engine::RectTransform& box = content->Rect();
    // Tall enough for every row, so the last row can be scrolled fully into view.
    box.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                  static_cast<float>(rows) * RowHeight);
    for (int id = 0; id < n; ++id) {
        Engine::Object* tile = Engine::Object::Instantiate(*itemTemplate, content);
        tile->SetName(std::string(itemTemplate->Name()) + "_" + std::to_string(id));
        tile->SetActive(true);
        Engine::RectTransform& rect = tile->Rect();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        const int row = id / 2;
        const float x = (id % 2 == 0) ? -ColumnOffset : ColumnOffset;
        // Measured from the content's top centre to the tile's middle: id 3 is in row 1, right
        // column, 1.5 row heights down.
        rect.SetAnchoredPosition({x, -(static_cast<float>(row) + 0.5f) * RowHeight});
        auto* item = tile->GetComponent<ShopItem>();
        if (item == nullptr) {
            Engine::Log::Warning("[shop] {} tile template carries no item", TypeName());
            tile->Destroy();
            continue;
        }
        item->id = id;
        // Init clears the selection mark, so it has to come before OnSelected.
        item->Init();
        if (id == CurrentId()) {
            item->OnSelected();
            SelectedItem = item;
        }
        if (item->btn != nullptr) item->btn->onClick.AddListener([this, item] { OnTileTapped(item); });
        items.push_back(item);
    }
}

void ShopSvCtrl::OnTileTapped(ItemBase* item) {
    auto* shopItem = dynamic_cast<ShopItem*>(item);
    if (shopItem != nullptr && !shopItem->Unlocked()) {
        if (onLockedTap) onLockedTap(*item);
        return;
    }
    SelectItem(item);
}

void ShopSvCtrl::RefreshAll() {
    ItemBase* current = nullptr;
    for (ItemBase* item : items) {
        if (auto* shopItem = dynamic_cast<ShopItem*>(item)) shopItem->Init();
        if (item->id == CurrentId()) current = item;
    }
    // Init has just cleared every mark, so the current tile is selected again. Naming the base
    // class skips the derived grid's override, so a refresh only restores the selection.
    if (current != nullptr) SvCtrlBase::SelectItem(current);
}

float ShopSvCtrl::ScrollHeightFor(int id) const {
    const int last = std::max(0, static_cast<int>(items.size()) - 4);
    const int p = std::clamp(id, 0, last);
    // With an odd count the last tile sits alone in a row the clamp above never reaches; the grid
    // shows two rows, so keep the item's own row on screen.
    const int rows = (static_cast<int>(items.size()) + 1) / 2;
    // With 9 tiles, id 8 gives p = 5, so p / 2 = 2, but 8 / 2 - 1 = 3 wins; rows - 2 = 3 allows
    // it, and rows 3 and 4 are shown.
    const int row = std::min(std::max(p / 2, std::max(0, id) / 2 - 1), std::max(0, rows - 2));
    float height = static_cast<float>(row) * RowHeight;
    // A window taller than two rows reaches the end sooner: stop where the grid stops, not past it.
    if (content != nullptr) {
        const float room = content->Rect().Size().y - GetObject().Rect().Size().y;
        height = std::min(height, std::max(room, 0.0f));
    }
    return height;
}

void ShopSvCtrl::ScrollTo(int id) {
    if (id < 0 || id >= static_cast<int>(items.size())) {
        Engine::Log::Warning("[shop] {} cannot scroll to item {}", TypeName(), id);
        return;
    }
    if (content != nullptr) {
        // Leftover scroll movement and an earlier tween would both pull the content away from the
        // new target.
        if (auto* scroll = GetObject().GetComponent<Engine::ScrollRect>()) scroll->StopMovement();
        scrollTween.Kill();
        scrollTween = Engine::Tweens::AnchorPosY(content->Rect(), ScrollHeightFor(id), ScrollTime);
    }
    // Goes straight to SelectItem, past the ownership check in OnTileTapped.
    SelectItem(items[static_cast<std::size_t>(id)]);
}

}  // namespace Tarnwick::UI::UIForms
