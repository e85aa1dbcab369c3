/*
 * Forwards the end screen's requests to the shop, the board and the form manager, and settles
 * which play a screen talks to. A screen gets its play from Handed and then calls the other
 * methods on it; they are virtual, so a play passed with the showing can answer in their place.
 * Nothing here stores state, so one shared instance can serve any screen that was handed none.
 */
#include "board/end/IEndScreenPlay.h"

#include <algorithm>
#include <vector>

#include "board/liquid/PipeUtils.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/BackgroundItem.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/PipeItem.h"
#include "meta/shop/ShopSvCtrl.h"
#include "meta/shop/ShopUIForm.h"
#include "meta/shop/ShopUtils.h"
#include "ui/forms/HandedPlay.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::EndSreen {

void IEndScreenPlay::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    if (Manager::UIManager::IsNull()) return;
    if (UI::CoinHandler* handler = Manager::UIManager::I().GetHandler<UI::CoinHandler>())
        handler->GenerateCoins(count, fromPos, to);
}

int IEndScreenPlay::RandomLockedPipeSkin() const {
    return Utility::ShopUtils::GetRandomLockedPipeSkin();
}

void IEndScreenPlay::UnlockPipeSkin(int id) {
    Utility::ShopUtils::UnlockPipeSkin(id);
}

bool IEndScreenPlay::IsPipeSkinUnlocked(int id) const {
    return Utility::ShopUtils::IsPipeSkinUnlocked(id);
}

void IEndScreenPlay::SetPipeStandard(int id) {
    Manager::PipeManager::I().SetPipeStandard(id);
}

std::shared_ptr<Engine::Sprite> IEndScreenPlay::PipeCoverSprite(int id) const {
    return Utility::PipeUtils::GetPipeCoverSprite(id);
}

std::optional<IEndScreenPlay::ShopItemInfo> IEndScreenPlay::DescribeShopItem(Engine::Object& view) const {
    // Tried in order: a view carrying both components counts as a bottle skin, and one with
    // neither gives nullopt.
    if (auto* pipe = view.GetComponent<UI::UIForms::PipeItem>())
        return ShopItemInfo{ShopItemKind::PipeSkin, pipe->id};
    if (auto* background = view.GetComponent<UI::UIForms::BackgroundItem>())
        return ShopItemInfo{ShopItemKind::Background, background->id};
    return std::nullopt;
}

void IEndScreenPlay::DeselectShopItem(Engine::Object& view) {
    if (auto* item = view.GetComponent<UI::UIForms::ItemBase>()) item->OnDeselected();
}

void IEndScreenPlay::ScrollShopTo(ShopItemInfo item) {
    using UI::UIForms::ShopPageEnum;
    UI::UIForms::ShopUIForm* shop = nullptr;
    // IsNull must be tested before I() is used; without a shop form the request is dropped.
    if (Manager::UIManager::IsNull() || !Manager::UIManager::I().TryGetUIForm(shop)) return;
    if (auto* grid = shop->Grid(item.kind == ShopItemKind::PipeSkin ? ShopPageEnum::PipeSkins
                                                                    : ShopPageEnum::Backgrounds))
        grid->ScrollTo(item.id);
}

IEndScreenPlay& IEndScreenPlay::Handed(const std::any& data, IEndScreenPlay*& held) {
    // Built on the first call and alive until the program ends, so the returned reference stays
    // valid between showings.
    static IEndScreenPlay real;
    return UI::HandedPlay(data, held, real);
}

}  // namespace Tarnwick::EndSreen
