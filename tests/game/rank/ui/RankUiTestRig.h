/*
 * Stands the rank screens on real templates while the services around them answer from the rig.
 * SetUp opens the save folder and the package first, then points the process-wide clock, game
 * context and name tables at this object's members, and creates the scene near the end. A test
 * fills the ladder with UseLadder, opens a screen with Show and moves time with Seconds; the
 * screens' calls come back through the nested doubles as counters on the rig. TearDown drops the
 * scene first and then undoes the global hooks, because several of them refer to the rig.
 */
#pragma once
// RankUiTestRig: the rank screens built from their real templates inside a small package (the form
// manager's template and a short English table), a save folder, a clock the test sets, a seeded
// ladder and recorders in place of the level controller, the ad policy and analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/common/SaveFolderRig.h"
#include "game/common/ScreenReaders.h"
#include "meta/rank/NpcGenerator.h"
#include "meta/rank/RankComponentReaders.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/IRankUpPlay.h"
#include "meta/rank/ui/RankScreenLinks.h"
#include "settings/SettingsComponentReaders.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace RankUiTests {

using Tarnwick::Data::RankData;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::Rank::RankHelper;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;
using Tarnwick::UI::UIForms::RankScreenLinks;

class RankUiTestRig : public GameTests::SaveFolderRig {
  public:
    void SetUp() override {
        UseSaveFolderAndLog();
        GameTests::ScreenReaders::RegisterCommon();
        Tarnwick::RankComponentReaders::Register();
        Tarnwick::UI::FormHooks::Reset();
        WritePackage();
        OpenWrittenPackage();
        // A fatal assertion inside a helper returns from that helper alone, so this check is what
        // stops SetUp. TearDown still runs afterwards, and it copes because resetting an empty
        // scene pointer or an empty context scope does nothing.
        if (HasFatalFailure()) return;
        // A fixed seed makes whatever is drawn from the engine's random source repeat from run to
        // run.
        Engine::Random::InitState(20261221u);
        Tarnwick::Rank::NpcGenerator::SetTables({{"USA", {"Ann", "Bob"}}, {"Japan", {"Aiko"}}}, {});
        // The provider reads the member at each call, so a test moves the clock by assigning to
        // now. It captures this, which is why TearDown replaces it before the rig is gone.
        Engine::DateTime::SetNowProvider([this] { return now; });

        Tarnwick::GameContext context;
        context.ads = &ads;
        context.analytics = &analytics;
        // The context carries plain pointers to the members ads and analytics, so the scope must
        // end before they do.
        contextScope.emplace(context);

        scene = std::make_unique<Engine::Scene>();
        DataManager::I().SettingsData.currentLanguage = 0;
        Tarnwick::Manager::LocalizationManager::I().StartUp();
    }
    void TearDown() override {
        // The scene goes while the context, clock and package it was built with are still in
        // place.
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        contextScope.reset();
        Tarnwick::Rank::NpcGenerator::Reset();
        Tarnwick::UI::FormHooks::Reset();
        Engine::DateTime::SetNowProvider({});
        ClosePackageAndLog();
    }

    // Wednesday 23 December 2026, 15:20: the ladder's week began on Monday 21st.
    static Engine::DateTime Wednesday() { return Engine::DateTime(2026, 12, 23, 15, 20); }

    // Puts a ladder of these opponent scores (highest first) into the data manager, counted up to now,
    // so opening a screen moves nobody.
    RankData& UseLadder(const std::vector<float>& scores, int playerScore, const std::string& name = "You") {
        RankData& data = DataManager::I().RankData;
        data = {};
        data.week = RankHelper::GetMondayTicks(now);
        // Week and hours come from the same now; a test that wants another time must set it before
        // calling UseLadder, or the ladder will look behind the clock.
        data.hoursInWeek = RankHelper::HoursSinceMonday(now);
        // The rank given here is provisional, since it is computed while the opponent list is
        // still empty.
        data.player = {name, playerScore, "USA", RankHelper::Score2Index(data, playerScore)};
        // Scores are stored in the order given, without sorting, so the caller's highest-first
        // order matters: Npc0 is the leader. Even indexes get USA and odd ones Japan.
        for (std::size_t i = 0; i < scores.size(); ++i)
            data.npcs.push_back({"Npc" + std::to_string(i), scores[i], i % 2 ? "Japan" : "USA"});
        // Ranked again now that the opponents are in. With 20, 15, 12, 9.5, 9 and 3 against a
        // player on 5, five opponents are ahead, which gives index 5 and a displayed place of 6.
        data.player.rank = RankHelper::Score2Index(data, playerScore);
        return data;
    }

    // The rank climb goes with the rig's play, as the end screen hands its own.
    template <class T>
    T* Show(UIFormTypeEnum type, UIRootEnum root) {
        return UIManager::I().ShowUIForm<T>(type, root, play.AsShowing());
    }
    void Seconds(float s) { scene->StepSeconds(s); }
    static std::string TextOf(Engine::Object* object) {
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    Engine::DateTime now = Wednesday();
    int levelsStarted = 0;
    int interstitials = 0;
    int adsShown = 0;
    bool guideWanted = false;
    bool adReady = true;
    // False plays an advert that is abandoned: it still counts in adsShown, but the reward
    // callback isn't called.
    bool adWatched = true;
    std::vector<std::string> rewardShows;

    // The climb's play and the adverts and analytics the screens reach, counted.
    struct Play : Tarnwick::UI::UIForms::IRankUpPlay {
        RankUiTestRig& rig;
        explicit Play(RankUiTestRig& r) : rig(r) {}
        void StartNextLevel() override { ++rig.levelsStarted; }
        bool CanShowGuide() const override { return rig.guideWanted; }
    } play{*this};
    struct Ads : Tarnwick::IAds {
        RankUiTestRig& rig;
        explicit Ads(RankUiTestRig& r) : rig(r) {}
        bool IsRewardLoaded() override { return rig.adReady; }
        void ShowRewardAd(std::function<void()> onReward) override {
            ++rig.adsShown;
            // The reward arrives before ShowRewardAd returns, so the caller's callback runs inside
            // its own call.
            if (rig.adWatched) onReward();
        }
        void ShowInterstitial(Tarnwick::Manager::InterAdWhere where) override {
            // Interstitials asked for at other moments are ignored, so the counter speaks for the
            // end of a game alone.
            if (where == Tarnwick::Manager::InterAdWhere::game_end) ++rig.interstitials;
        }
    } ads{*this};
    struct Analytics : Tarnwick::IAnalytics {
        RankUiTestRig& rig;
        explicit Analytics(RankUiTestRig& r) : rig(r) {}
        void OnRewardShow(const std::string& where) override { rig.rewardShows.push_back(where); }
    } analytics{*this};
    // Optional so that the scope can start in SetUp and end in TearDown. It is declared after the
    // doubles, so it would also be destroyed before them.
    std::optional<Tarnwick::GameContext::Scope> contextScope;

  private:
    void WritePackage() {
        nlohmann::json assets;
        const std::filesystem::path source = DROVAK_SOURCE_DIR "/assets/ui";
        for (const char* form :
             {"UIManager", "RankUIForm", "RankUpAnimUIForm", "RankRewardUIForm", "RankHelpUIForm"}) {
            const std::string file = std::string("UI/") + form + ".json";
            std::filesystem::create_directories(package.Path() / "DefaultPackage/UI");
            std::filesystem::copy_file(source / (std::string(form) + ".json"),
                                       package.Path() / "DefaultPackage" / file,
                                       std::filesystem::copy_options::overwrite_existing);
            // The asset key joins folder and name with an underscore: RankUIForm is found as
            // UI_RankUIForm and read from UI/RankUIForm.json.
            assets[std::string("UI_") + form] = {{"type", "template"}, {"file", file}, {"name", form}};
        }
        const nlohmann::json english = {{"level", "Level {0}"},
                                        {"autoContinue", "Next level in {0}"},
                                        {"rank_reward_rank", "You finished #{0} last week!"},
                                        {"rank_reward_rwd", "{0} coins"}};
        // Both languages get the same English strings, so a switch to Arabic finds its table while
        // expected texts stay readable.
        for (const char* language : {"English", "Arabic"}) {
            const std::string file = std::string("Languages/") + language + ".json";
            package.Write("DefaultPackage/" + file, english.dump());
            assets[std::string("Languages_") + language] = {
                {"type", "json"}, {"file", file}, {"name", language}};
        }
        package.Write("DefaultPackage/manifest.json",
                      nlohmann::json{{"version", 1}, {"assets", assets}}.dump());
    }
};

}  // namespace RankUiTests
