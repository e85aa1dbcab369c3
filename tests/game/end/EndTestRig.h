#pragma once
// Shared rig of the end screen tests: a package in a temporary folder with the game's own manager, end
// screen and claim page templates (and a bare rank-up screen), a fresh save folder and data manager, a
// scene on the virtual clock, the end screens' outside calls captured, and the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/end/EndScreenComponentReaders.h"
#include "board/end/EndScreenServices.h"
#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "game/common/ScreenReaders.h"
#include "game/common/UiPackageRig.h"
#include "meta/rank/RankComponentReaders.h"
#include "meta/shop/ShopComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"
#include "ui/forms/UIManager.h"

namespace EndTest {

namespace fs = std::filesystem;
using Services = Tarnwick::EndSreen::EndScreenServices;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

class Rig : public GameTests::UiPackageRig {
  protected:
    // What the end screens asked of the shop, the board, adverts and analytics.
    struct Calls {
        std::vector<std::pair<std::string, int>> freeGift;
        std::vector<std::string> rewardShow;
        std::vector<int> coinsFlown;
        Engine::RectTransform* coinsTo = nullptr;
        std::vector<int> unlocked;
        std::vector<int> standard;
        std::vector<int> covers;
        int nextLevels = 0;
        int adsShown = 0;
        std::function<void()> pendingReward;
        std::vector<Services::ShopItemInfo> scrolls;
    };

    // Template files by location name (without "UI_"); a test suite may replace the list.
    virtual std::vector<std::pair<std::string, std::string>> Templates() const {
        return {{"UIManager", Source("UIManager")},
                {"EndScreenUIForm", Source("EndScreenUIForm")},
                {"ClaimRewardUIForm", Source("ClaimRewardUIForm")},
                {"RankUpAnimUIForm",
                 R"({"name": "RankUpAnimUIForm", "rect": {"anchors": "stretch"},
                     "components": {"Canvas": {}, "CanvasGroup": {}, "RankUpAnimUIForm": {}}})"}};
    }
    void SetUp() override {
        OpenPackage("end", Templates());
        if (HasFatalFailure()) return;

        GameTests::ScreenReaders::RegisterCommon();
        Tarnwick::ShopComponentReaders::Register();
        Tarnwick::RankComponentReaders::Register();
        Tarnwick::UI::FormHooks::Reset();
        Tarnwick::EndScreenComponentReaders::Register();  // after the reset: it fills the claim page's back
                                                          // hook
        WireServices();
        Engine::Random::InitState(7);

        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        DataManager::I();
    }

    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Services::Reset();
        Tarnwick::UI::FormHooks::Reset();
        ClosePackage();
    }

    void WireServices() {
        Services::Reset();
        Services::generateCoins = [this](int count, glm::vec3, Engine::RectTransform* to) {
            calls.coinsFlown.push_back(count);
            calls.coinsTo = to;
        };
        Services::getRandomLockedPipeSkin = [this] { return lockedSkin; };
        Services::unlockPipeSkin = [this](int id) { calls.unlocked.push_back(id); };
        Services::isPipeSkinUnlocked = [this](int id) {
            return std::find(calls.unlocked.begin(), calls.unlocked.end(), id) != calls.unlocked.end();
        };
        Services::setPipeStandard = [this](int id) { calls.standard.push_back(id); };
        Services::getPipeCoverSprite = [this](int id) {
            calls.covers.push_back(id);
            return std::shared_ptr<Engine::Sprite>();
        };
        Services::scrollShopTo = [this](Services::ShopItemInfo item) { calls.scrolls.push_back(item); };
        Services::startNextLevel = [this] { ++calls.nextLevels; };
        Services::isRewardLoaded = [this] { return adLoaded; };
        Services::showRewardAd = [this](std::function<void()> onReward) {
            ++calls.adsShown;
            calls.pendingReward = std::move(onReward);
        };
        Services::reportFreeGift = [this](const std::string& result, int level) {
            calls.freeGift.emplace_back(result, level);
        };
        Services::reportRewardShow = [this](const std::string& where) { calls.rewardShow.push_back(where); };
    }

    Calls calls;
    int lockedSkin = 3;
    bool adLoaded = true;
};

}  // namespace EndTest
