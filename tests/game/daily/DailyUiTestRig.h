#pragma once
// Shared rig of the daily challenge screen tests: a package in a temporary folder with the game's own
// manager and daily templates, a fresh save folder and data manager, a clock the test sets, a scene on
// the virtual clock, and the screens' outside calls captured: the level controller's, the board's
// and the shop's by the play the screens are handed (Play), adverts and analytics by a fake context.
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
#include "game/common/FakeContext.h"
#include "game/common/ScreenReaders.h"
#include "game/common/UiPackageRig.h"
#include "meta/daily/DailyComponentReaders.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "meta/daily/ui/IDailyPlay.h"
#include "meta/shop/ShopComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"
#include "ui/forms/UIManager.h"

namespace DailyUiTests {

namespace fs = std::filesystem;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

class Rig : public GameTests::UiPackageRig {
  protected:
    using Event = GameTests::FakeAnalytics::Event;
    struct Calls {
        explicit Calls(GameTests::FakeContext& context)
            : interstitials(context.ads.interstitials),
              adFree(context.ads.adFree),
              events(context.analytics.events),
              adsShown(context.ads.shown) {}
        std::vector<Tarnwick::GameMode> levelsStarted;
        int revived = 0;
        std::vector<bool> restarts;
        std::vector<Tarnwick::Manager::InterAdWhere>& interstitials;
        std::vector<float>& adFree;
        std::vector<Event>& events;
        std::vector<std::string> messages;
        int& adsShown;
        std::vector<int> skinsUnlocked, backgroundsUnlocked, standard, backgroundsApplied;
        std::vector<int> coinsFlown;
    };

    // The screens' play: every call recorded, every answer the test's.
    class Play : public Tarnwick::Daily::IDailyPlay {
      public:
        explicit Play(Rig& rig) : rig_(rig) {}
        Tarnwick::GameMode Mode() const override { return rig_.mode; }
        void StartLevel(Tarnwick::GameMode m) override {
            rig_.mode = m;
            rig_.calls.levelsStarted.push_back(m);
        }
        void GameRevived() override { ++rig_.calls.revived; }
        void GameRestart(bool hint) override { rig_.calls.restarts.push_back(hint); }
        Tarnwick::LoseReason Reason() const override { return rig_.loseReason; }
        void SetPipeStandard(int id) override { rig_.calls.standard.push_back(id); }
        std::shared_ptr<Engine::Sprite> PipeCoverSprite(int) const override { return nullptr; }
        int RandomLockedPipeSkin() const override { return rig_.lockedSkin; }
        int RandomLockedBackground() const override { return rig_.lockedBackground; }
        void UnlockPipeSkin(int id) override { rig_.calls.skinsUnlocked.push_back(id); }
        void UnlockBackground(int id) override { rig_.calls.backgroundsUnlocked.push_back(id); }
        void ChangeBackground(int id) override { rig_.calls.backgroundsApplied.push_back(id); }
        std::shared_ptr<Engine::Sprite> BackgroundSprite(int) const override { return nullptr; }
        bool CanShowGuide() const override { return false; }
        bool NewInterface() const override { return rig_.newInterface; }
        void GenerateCoins(int count, glm::vec3, Engine::RectTransform*) override {
            rig_.calls.coinsFlown.push_back(count);
        }
        void ShowMessage(const std::string& key) override { rig_.calls.messages.push_back(key); }

      private:
        Rig& rig_;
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
        Engine::Random::InitState(11);

        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        DataManager::I();
    }

    void TearDown() override {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Tarnwick::UI::FormHooks::Reset();
        Engine::DateTime::SetNowProvider({});
        ClosePackage();
    }

    // Runs the advert's reward the way the ad manager does, a moment after it was shown.
    void WatchAd() { ASSERT_TRUE(context.ads.Watch()); }

    // A screen's showing argument: the rig's play.
    std::any Handed() { return play.AsShowing(); }

    static Tarnwick::Data::DailyChallengeData& Daily() { return DataManager::I().DailyChallengeData; }
    void Frame() { scene->StepSeconds(1.0f / 60.0f); }
    GameTests::FakeContext context;
    Calls calls{context};
    Play play{*this};
    bool& adLoaded = context.ads.loaded;
    // Wednesday 23 December 2026 in the afternoon; tests move it before opening a screen.
    Engine::DateTime now{2026, 12, 23, 15, 0};
    Tarnwick::GameMode mode = Tarnwick::GameMode::Normal;
    Tarnwick::LoseReason loseReason = Tarnwick::LoseReason::move;
    bool newInterface = false;
    int lockedSkin = 4;
    int lockedBackground = 5;
};

}  // namespace DailyUiTests
