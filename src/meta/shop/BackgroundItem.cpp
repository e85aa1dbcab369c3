/*
 * Adapts the shop tile to backgrounds: ownership is looked up by id, and Init adds that
 * background's sprite once the base setup is done.
 */
#include "meta/shop/BackgroundItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

bool BackgroundItem::Unlocked() const {
    return Utility::ShopUtils::IsBackgroundUnlocked(id);
}

void BackgroundItem::Init() {
    ShopItem::Init();
    if (img != nullptr) img->SetSprite(Utility::BackgroundUtils::GetBackgroundSprite(id));
}

}  // namespace Tarnwick::UI::UIForms
