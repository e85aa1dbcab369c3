#include "board/end/EndScreenServices.h"

namespace Tarnwick::EndSreen {

void EndScreenServices::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    if (generateCoins) generateCoins(count, fromPos, to);
}
int EndScreenServices::GetRandomLockedPipeSkin() { return getRandomLockedPipeSkin ? getRandomLockedPipeSkin() : -1; }
void EndScreenServices::UnlockPipeSkin(int id) {
    if (unlockPipeSkin) unlockPipeSkin(id);
}
void EndScreenServices::SetPipeStandard(int id) {
    if (setPipeStandard) setPipeStandard(id);
}
std::shared_ptr<Engine::Sprite> EndScreenServices::GetPipeCoverSprite(int id) {
    return getPipeCoverSprite ? getPipeCoverSprite(id) : nullptr;
}
std::optional<EndScreenServices::ShopItemInfo> EndScreenServices::DescribeShopItem(Engine::Object& view) {
    return describeShopItem ? describeShopItem(view) : std::nullopt;
}
void EndScreenServices::DeselectShopItem(Engine::Object& view) {
    if (deselectShopItem) deselectShopItem(view);
}
void EndScreenServices::ScrollShopTo(ShopItemInfo item) {
    if (scrollShopTo) scrollShopTo(item);
}
void EndScreenServices::StartNextLevel() {
    if (startNextLevel) startNextLevel();
}

}  // namespace Tarnwick::EndSreen
