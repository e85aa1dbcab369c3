/*
 * Fills the board's replaceable calls, either with the real managers and game screen or with
 * stand-alone defaults that do nothing. Detach gives each link a callable default, and Reset
 * builds on it, so start-up must wire the level controller's links after Reset or they are lost.
 * The screen links look up the current screen on each call, so they follow a screen that opens or
 * closes later.
 */
#include "board/pipes/BoardLinks.h"

#include "board/props/TapBtn.h"
#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/shop/ShopUtils.h"
#include "puzzle/level/LevelData.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/audio/AudioManager.h"
#include "settings/audio/VibraUtils.h"
#include "settings/localization/LocalizedText.h"

namespace Tarnwick::Board {

namespace {
using UI::UIForms::GameUIForm;

// A static object, because levelData hands out a reference that must outlive the call.
const LevelData& NoLevel() {
    static const LevelData empty;
    return empty;
}
}  // namespace

void BoardLinks::Reset() {
    // The level controller's links are wired by start-up, above the board; until then they do nothing.
    Detach();
    // The return type is spelled out so the lambda yields a reference to the manager's level; left
    // to deduction it would return a copy.
    levelData = []() -> const LevelData& { return Manager::DataManager::I().LevelData; };
    setHand = [](std::optional<glm::vec3> at) {
        GameUIForm* screen = GameUIForm::Current();
        if (screen == nullptr || screen->clickAnim == nullptr) return;
        // The hand is moved before it is shown, so it does not appear at its old place. An empty
        // position leaves it where it was and hides it.
        if (at) screen->clickAnim->Rect().SetPosition(*at);
        screen->clickAnim->SetActive(at.has_value());
    };
    setGuideAlpha = [](float alpha) {
        GameUIForm* screen = GameUIForm::Current();
        if (screen != nullptr && screen->CgGuideText() != nullptr) screen->CgGuideText()->SetAlpha(alpha);
    };
    setGuideKey = [](const char* key) {
        GameUIForm* screen = GameUIForm::Current();
        if (screen == nullptr || screen->txtGuide == nullptr) return;
        if (auto* line = screen->txtGuide->GetObject().GetComponent<LocalizedText>()) line->SetKey(key);
    };
    updateTapButton = [] {
        GameUIForm* screen = GameUIForm::Current();
        if (screen != nullptr && screen->btnTap != nullptr) screen->btnTap->UpdateBtn();
    };

    userLevel = [] { return Manager::DataManager::I().UserData.level; };
    currentSkin = [] { return Utility::ShopUtils::CurrentPipeSkin(); };
    playSe = [](Utility::AudioClipEnum clip) { Manager::AudioManager::I().PlaySe(clip); };
    vibrate = [](long ms) { Utility::VibraUtils::Vibrate(ms); };
    onChangeBottle = [](int id) { Manager::AnalyticsManager::I().OnChangeBottle(id); };
}

void BoardLinks::Detach() {
    // An empty std::function throws when called, so each link gets a body, even one that does
    // nothing.
    levelData = []() -> const LevelData& { return NoLevel(); };
    isDailyChallenge = [] { return false; };
    autoPlay = [] { return false; };
    setHand = [](std::optional<glm::vec3>) {};
    setGuideAlpha = [](float) {};
    setGuideKey = [](const char*) {};
    updateTapButton = [] {};
    userLevel = [] { return 0; };
    currentSkin = [] { return 0; };
    playSe = [](Utility::AudioClipEnum) {};
    vibrate = [](long) {};
    onChangeBottle = [](int) {};
}

}  // namespace Tarnwick::Board
