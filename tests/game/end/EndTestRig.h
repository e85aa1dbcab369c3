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
#include "board/end/IEndScreenPlay.h"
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
#include "game/common/FakeContext.h"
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
using Services = Tarnwick::EndSreen::IEndScreenPlay;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

class Rig : public GameTests::UiPackageRig {
  protected:
    // What the end screens asked of the shop, the board, adverts and analytics.
    struct Calls {
        explicit Calls(GameTests::FakeContext& context) : adsShown(context.ads.shown) {}
        std::vector<int> coinsFlown;
        Engine::RectTransform* coinsTo = nullptr;
        std::vector<int> unlocked;
        std::vector<int> standard;
        std::vector<int> covers;
        int nextLevels = 0;
        int& adsShown;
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
        Engine::Random::InitState(7);

        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        DataManager::I();
    }

    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Tarnwick::UI::FormHooks::Reset();
        ClosePackage();
    }

    // The screens' play: the shop and board calls recorded, the answers the test's.
    class Play : public Tarnwick::EndSreen::IEndScreenPlay {
      public:
        explicit Play(Rig& rig) : rig_(rig) {}
        void StartNextLevel() override { ++rig_.calls.nextLevels; }
        void GenerateCoins(int count, glm::vec3, Engine::RectTransform* to) override {
            rig_.calls.coinsFlown.push_back(count);
            rig_.calls.coinsTo = to;
        }
        int RandomLockedPipeSkin() const override { return rig_.lockedSkin; }
        void UnlockPipeSkin(int id) override { rig_.calls.unlocked.push_back(id); }
        bool IsPipeSkinUnlocked(int id) const override {
            const auto& unlocked = rig_.calls.unlocked;
            return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
        }
        void SetPipeStandard(int id) override { rig_.calls.standard.push_back(id); }
        std::shared_ptr<Engine::Sprite> PipeCoverSprite(int id) const override {
            rig_.calls.covers.push_back(id);
            return nullptr;
        }
        std::optional<ShopItemInfo> DescribeShopItem(Engine::Object& view) const override {
            return rig_.describe ? rig_.describe(view) : IEndScreenPlay::DescribeShopItem(view);
        }
        void DeselectShopItem(Engine::Object& view) override {
            if (rig_.deselect)
                rig_.deselect(view);
            else
                IEndScreenPlay::DeselectShopItem(view);
        }
        void ScrollShopTo(ShopItemInfo item) override { rig_.calls.scrolls.push_back(item); }

      private:
        Rig& rig_;
    };

    // The gift's analytics, as (result, level) pairs, and the rewarded adverts reported.
    std::vector<std::pair<std::string, int>> FreeGift() const {
        std::vector<std::pair<std::string, int>> gifts;
        for (const auto& args : context.analytics.Of("OnFreeGift"))
            gifts.emplace_back(args[0], std::stoi(args[1]));
        return gifts;
    }
    std::vector<std::string> RewardShows() const {
        std::vector<std::string> where;
        for (const auto& args : context.analytics.Of("OnRewardShow")) where.push_back(args[0]);
        return where;
    }
    // Pays the advert shown last, as the ad manager does once it was watched.
    void WatchAd() { ASSERT_TRUE(context.ads.Watch()); }

    GameTests::FakeContext context;
    Calls calls{context};
    Play play{*this};
    // A test's own answer to which shop item a view shows, and its record of deselected copies.
    std::function<std::optional<Services::ShopItemInfo>(Engine::Object&)> describe;
    std::function<void(Engine::Object&)> deselect;
    int lockedSkin = 3;
    bool& adLoaded = context.ads.loaded;
};

}  // namespace EndTest
