/*
 * Forwards each call to a settable static function when one is set, and otherwise to a manager, a
 * helper or a fixed fallback. The functions are shared by the whole program, so one that is set
 * holds for every caller until it is replaced or Reset empties it. Calls that fall back on
 * UIManager check first that it exists, and do nothing when it does not. Track's fallback turns an
 * event name and its text arguments into a typed analytics call.
 */
#include "meta/daily/ui/DailyServices.h"

#include "data/experiment/ExperimentUtils.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/ShopUtils.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Daily {

namespace {

// Gives a missing argument as an empty string, so a short list can't be read past its end. The
// static string keeps that reference valid; a reference to a present argument lasts only as long
// as args.
const std::string& Arg(const std::vector<std::string>& args, std::size_t i) {
    static const std::string empty;
    return i < args.size() ? args[i] : empty;
}

}  // namespace

Tarnwick::GameMode DailyServices::GameMode() {
    // Normal is the answer until the function is set, so callers need no check of their own.
    return gameMode ? gameMode() : Tarnwick::GameMode::Normal;
}

void DailyServices::StartLevel(Tarnwick::GameMode mode) {
    if (startLevel) startLevel(mode);
}

void DailyServices::GameRevived() {
    if (gameRevived) gameRevived();
}

void DailyServices::GameRestart(bool hintRestart) {
    if (gameRestart) gameRestart(hintRestart);
}

Tarnwick::LoseReason DailyServices::LoseReason() {
    return loseReason ? loseReason() : Tarnwick::LoseReason::time;
}

bool DailyServices::IsRewardLoaded() {
    return isRewardLoaded ? isRewardLoaded() : Manager::ADManager::I().IsRewardLoaded();
}

void DailyServices::ShowRewardAd(std::function<void()> onReward) {
    // The return keeps the call below from receiving an onReward that has already been moved from.
    if (showRewardAd) return showRewardAd(std::move(onReward));
    Manager::ADManager::I().ShowRewardAd(std::move(onReward));
}

void DailyServices::ShowInterstitial(Manager::InterAdWhere where) {
    if (showInterstitial) return showInterstitial(where);
    Manager::ADManager::I().ShowInterstitialAd(where);
}

void DailyServices::SetAdFreeCountDown(float seconds) {
    if (setAdFreeCountDown) return setAdFreeCountDown(seconds);
    Manager::ADManager::I().SetADFreeCountDown(seconds);
}

void DailyServices::Track(const std::string& event, const std::vector<std::string>& args) {
    // A set function gets the event unchecked, even a name the chain below doesn't know.
    if (track) return track(event, args);
    auto& analytics = Manager::AnalyticsManager::I();
    // Names are matched exactly, and an unmatched one is logged and dropped. For OnDailyEnd the
    // fourth argument is text turned into a number: "12" gives 12, while missing or non-numeric
    // text gives 0.
    if (event == "OnRewardShow")
        analytics.OnRewardShow(Arg(args, 0));
    else if (event == "OnGetDailyTrophy")
        analytics.OnGetDailyTrophy(Arg(args, 0));
    else if (event == "OnClickTrophies")
        analytics.OnClickTrophies();
    else if (event == "OnDailyRevive")
        analytics.OnDailyRevive(Arg(args, 0), Arg(args, 1));
    else if (event == "OnDailyEnd")
        analytics.OnDailyEnd(Arg(args, 0), Arg(args, 1), Arg(args, 2), std::atoi(Arg(args, 3).c_str()));
    else
        Engine::Log::Warning("[daily] unknown analytics event {}", event);
}

int DailyServices::GetRandomLockedPipeSkin() {
    return getRandomLockedPipeSkin ? getRandomLockedPipeSkin()
                                   : Utility::ShopUtils::GetRandomLockedPipeSkin();
}

int DailyServices::GetRandomLockedBackground() {
    return getRandomLockedBackground ? getRandomLockedBackground()
                                     : Utility::ShopUtils::GetRandomLockedBackground();
}

void DailyServices::UnlockPipeSkin(int id) {
    if (unlockPipeSkin) return unlockPipeSkin(id);
    Utility::ShopUtils::UnlockPipeSkin(id);
}

void DailyServices::UnlockBackground(int id) {
    if (unlockBackground) return unlockBackground(id);
    Utility::ShopUtils::UnlockBackground(id);
}

void DailyServices::SetPipeStandard(int id) {
    if (setPipeStandard) setPipeStandard(id);
}

void DailyServices::ChangeBackground(int id) {
    if (changeBackground) return changeBackground(id);
    // Before the form manager exists the change is dropped, not kept for later.
    if (!Manager::UIManager::IsNull()) Manager::UIManager::I().ChangeBackground(id);
}

std::shared_ptr<Engine::Sprite> DailyServices::GetPipeCoverSprite(int id) {
    // No manager answers for this one, so callers must be ready for null until the function is
    // set.
    return getPipeCoverSprite ? getPipeCoverSprite(id) : nullptr;
}

std::shared_ptr<Engine::Sprite> DailyServices::GetBackgroundSprite(int id) {
    return getBackgroundSprite ? getBackgroundSprite(id) : UI::FormHooks::GetBackgroundSprite(id);
}

bool DailyServices::CanShowGuide() {
    return canShowGuide ? canShowGuide() : Utility::ShopUtils::CanShowGuide();
}

bool DailyServices::NewInterface() {
    return newInterface ? newInterface() : Experiment::ExperimentUtils::Exp10100NewUI();
}

void DailyServices::GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to) {
    if (generateCoins) return generateCoins(count, fromPos, to);
    if (Manager::UIManager::IsNull()) return;
    if (UI::CoinHandler* handler = Manager::UIManager::I().GetHandler<UI::CoinHandler>())
        handler->GenerateCoins(count, fromPos, to);
}

void DailyServices::ShowMessage(const std::string& key) {
    if (showMessage) return showMessage(key);
    if (Manager::UIManager::IsNull()) return;
    if (UI::PopMsgHandler* box = Manager::UIManager::I().PopMsgHandler()) box->ShowMsgKey(key);
}

// The functions are statics and outlive a test, so one left out here would carry over into the
// next. A newly added function needs its own line.
void DailyServices::Reset() {
    gameMode = {};
    startLevel = {};
    gameRevived = {};
    gameRestart = {};
    loseReason = {};
    isRewardLoaded = {};
    showRewardAd = {};
    showInterstitial = {};
    setAdFreeCountDown = {};
    track = {};
    getRandomLockedPipeSkin = {};
    getRandomLockedBackground = {};
    unlockPipeSkin = {};
    unlockBackground = {};
    setPipeStandard = {};
    changeBackground = {};
    getPipeCoverSprite = {};
    getBackgroundSprite = {};
    canShowGuide = {};
    newInterface = {};
    generateCoins = {};
    showMessage = {};
}

}  // namespace Tarnwick::Daily
