/*
 * Gives the answers a play falls back on when a derived class overrides nothing: shop, experiment
 * and form manager calls go straight to those pieces. The class holds no data of its own, so one
 * instance can serve every caller. Handed picks the play a screen should use.
 */
#include "meta/daily/ui/IDailyPlay.h"

#include "data/experiment/ExperimentUtils.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/ShopUtils.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/HandedPlay.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Daily {

int IDailyPlay::RandomLockedPipeSkin() const {
    return Utility::ShopUtils::GetRandomLockedPipeSkin();
}

int IDailyPlay::RandomLockedBackground() const {
    return Utility::ShopUtils::GetRandomLockedBackground();
}

void IDailyPlay::UnlockPipeSkin(int id) {
    Utility::ShopUtils::UnlockPipeSkin(id);
}

void IDailyPlay::UnlockBackground(int id) {
    Utility::ShopUtils::UnlockBackground(id);
}

void IDailyPlay::ChangeBackground(int id) {
    if (!Manager::UIManager::IsNull()) Manager::UIManager::I().ChangeBackground(id);
}

std::shared_ptr<Engine::Sprite> IDailyPlay::BackgroundSprite(int id) const {
    return UI::FormHooks::GetBackgroundSprite(id);
}

bool IDailyPlay::CanShowGuide() const {
    return Utility::ShopUtils::CanShowGuide();
}

bool IDailyPlay::NewInterface() const {
    return Experiment::ExperimentUtils::Exp10100NewUI();
}

void IDailyPlay::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    // Without a form manager or a coin handler the request is dropped, and the caller isn't told.
    if (Manager::UIManager::IsNull()) return;
    if (UI::CoinHandler* handler = Manager::UIManager::I().GetHandler<UI::CoinHandler>())
        handler->GenerateCoins(count, fromPos, to);
}

void IDailyPlay::ShowMessage(const std::string& key) {
    if (Manager::UIManager::IsNull()) return;
    if (UI::PopMsgHandler* box = Manager::UIManager::I().PopMsgHandler()) box->ShowMsgKey(key);
}

IDailyPlay& IDailyPlay::Handed(const std::any& data, IDailyPlay*& held) {
    // Shared by all callers and kept until the program ends, so a reference to it stays valid. The
    // class must stay concrete for this: a pure virtual method would stop it compiling.
    static IDailyPlay none;
    return UI::HandedPlay(data, held, none);
}

}  // namespace Tarnwick::Daily
