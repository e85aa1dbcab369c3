#include "meta/shop/PipeItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "meta/shop/ShopLinks.h"
#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

bool PipeItem::Unlocked() const {
    return Utility::ShopUtils::IsPipeSkinUnlocked(id);
}

void PipeItem::Init() {
    ShopItem::Init();
    if (img != nullptr) {
        img->GetObject().Rect().SetLocalPosition({0.0f, 0.0f, 0.0f});
        img->SetSprite(ShopLinks::GetPipeCoverSprite(id));
        img->SetNativeSize();
    }
    if (bg != nullptr) bg->SetActive(true);
}

void PipeItem::OnDeselected() {
    ShopItem::OnDeselected();
    // The claim page lifts a copy of this tile; whatever moved its picture, the grid shows it centred.
    if (img != nullptr) img->GetObject().Rect().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void PipeItem::RemapReferences(const Engine::CloneMap& map) {
    ShopItem::RemapReferences(map);
    map.Remap(bg);
}

}  // namespace Tarnwick::UI::UIForms
