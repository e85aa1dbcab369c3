#pragma once
// Shared rig of the daily challenge screen tests: a package in a temporary folder with the game's own
// manager and daily templates, a fresh save folder and data manager, a clock the test sets, a scene on
// the virtual clock, and the screens' outside calls (level controller, adverts, analytics, shop)
// captured by DailyServices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/end/EndScreenComponentReaders.h"
#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "flow/game/GameManager.h"
#include "game/common/ScreenReaders.h"
#include "game/common/UiPackageRig.h"
#include "meta/daily/DailyComponentReaders.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "meta/daily/ui/DailyServices.h"
#include "meta/shop/ShopComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"
#include "ui/forms/UIManager.h"

namespace DailyUiTests {

namespace fs = std::filesystem;
using Services = Tarnwick::Daily::DailyServices;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

class Rig : public GameTests::UiPackageRig {
  protected:
    struct Event {
        std::string name;
        std::vector<std::string> args;
        bool operator==(const Event&) const = default;
    };
    struct Calls {
        std::vector<Tarnwick::GameMode> levelsStarted;
        int revived = 0;
        std::vector<bool> restarts;
        std::vector<Tarnwick::Manager::InterAdWhere> interstitials;
        std::vector<float> adFree;
        std::vector<Event> events;
        std::vector<std::string> messages;
        int adsShown = 0;
        std::function<void()> pendingReward;
        std::vector<int> skinsUnlocked, backgroundsUnlocked, standard, backgroundsApplied;
        std::vector<int> coinsFlown;
    };

    void SetUp() override {
        const std::vector<std::pair<std::string, std::string>> templates = {
            {"UIManager", Source("UIManager")},
            {"DailyChallengeCalendarUIForm", Source("DailyChallengeCalendarUIForm")},
            {"DailyChallengeTrophyInfoUIForm", Source("DailyChallengeTrophyInfoUIForm")},
            {"DailyChallengeEndScreenUIForm", Source("DailyChallengeEndScreenUIForm")},
            {"DailyChallengeReviveUIForm", Source("DailyChallengeReviveUIForm")},
            {"DailyChallengeLoseUIForm", Source("DailyChallengeLoseUIForm")},
            // The game screen stands in as a bare page: the calendar only shows it.
            {"GameUIForm", R"({"name": "GameUIForm", "rect": {"anchors": "stretch"},
                               "components": {"Canvas": {}, "CanvasGroup": {}}})"}};
        OpenPackage("daily", templates);
        if (HasFatalFailure()) return;
        Engine::DateTime::SetNowProvider([this] { return now; });

        GameTests::ScreenReaders::RegisterCommon();
        Tarnwick::ShopComponentReaders::Register();
        Tarnwick::EndScreenComponentReaders::Register();
        Tarnwick::UI::FormHooks::Reset();
        Tarnwick::DailyComponentReaders::Register();
        Tarnwick::UI::UIForms::DailyChallengeCalendarUIForm::LastWin = {};
        WireServices();
        Engine::Random::InitState(11);

        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        DataManager::I();
    }

    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Services::Reset();
        Tarnwick::Manager::GameManager::hooks.selectDayPass = {};
        Tarnwick::UI::FormHooks::Reset();
        Engine::DateTime::SetNowProvider({});
        ClosePackage();
    }

    void WireServices() {
        Services::Reset();
        Services::gameMode = [this] { return mode; };
        Services::startLevel = [this](Tarnwick::GameMode m) {
            mode = m;
            calls.levelsStarted.push_back(m);
        };
        Services::gameRevived = [this] { ++calls.revived; };
        Services::gameRestart = [this](bool hint) { calls.restarts.push_back(hint); };
        Services::loseReason = [this] { return loseReason; };
        Services::isRewardLoaded = [this] { return adLoaded; };
        Services::showRewardAd = [this](std::function<void()> onReward) {
            ++calls.adsShown;
            calls.pendingReward = std::move(onReward);
        };
        Services::showInterstitial = [this](Tarnwick::Manager::InterAdWhere where) {
            calls.interstitials.push_back(where);
        };
        Services::setAdFreeCountDown = [this](float s) { calls.adFree.push_back(s); };
        Services::track = [this](const std::string& name, const std::vector<std::string>& args) {
            calls.events.push_back({name, args});
        };
        Services::getRandomLockedPipeSkin = [this] { return lockedSkin; };
        Services::getRandomLockedBackground = [this] { return lockedBackground; };
        Services::unlockPipeSkin = [this](int id) { calls.skinsUnlocked.push_back(id); };
        Services::unlockBackground = [this](int id) { calls.backgroundsUnlocked.push_back(id); };
        Services::setPipeStandard = [this](int id) { calls.standard.push_back(id); };
        Services::changeBackground = [this](int id) { calls.backgroundsApplied.push_back(id); };
        Services::getPipeCoverSprite = [](int) { return std::shared_ptr<Engine::Sprite>(); };
        Services::getBackgroundSprite = [](int) { return std::shared_ptr<Engine::Sprite>(); };
        Services::canShowGuide = [] { return false; };
        Services::newInterface = [this] { return newInterface; };
        Services::generateCoins = [this](int count, glm::vec3, Engine::RectTransform*) {
            calls.coinsFlown.push_back(count);
        };
        Services::showMessage = [this](const std::string& key) { calls.messages.push_back(key); };
    }

    // Runs the advert's reward the way the ad manager does, a moment after it was shown.
    void WatchAd() {
        ASSERT_TRUE(calls.pendingReward);
        auto reward = std::move(calls.pendingReward);
        calls.pendingReward = {};
        reward();
    }

    static Tarnwick::Data::DailyChallengeData& Daily() { return DataManager::I().DailyChallengeData; }
    void Frame() { scene->StepSeconds(1.0f / 60.0f); }
    Calls calls;
    // Wednesday 23 December 2026 in the afternoon; tests move it before opening a screen.
    Engine::DateTime now{2026, 12, 23, 15, 0};
    Tarnwick::GameMode mode = Tarnwick::GameMode::Normal;
    Tarnwick::LoseReason loseReason = Tarnwick::LoseReason::move;
    bool adLoaded = true;
    bool newInterface = false;
    int lockedSkin = 4;
    int lockedBackground = 5;
};

}  // namespace DailyUiTests
