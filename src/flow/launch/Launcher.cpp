#include "flow/launch/Launcher.h"

#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "flow/game/DeadEndWatch.h"
#include "flow/game/GameManager.h"
#include "flow/game/KeyControls.h"
#include "flow/launch/AssetManager.h"
#include "flow/launch/LaunchHooks.h"
#include "flow/launch/LiveContext.h"
#include "meta/daily/DateDataHelper.h"
#include "meta/rank/RankHelper.h"
#include "meta/shop/ShopUtils.h"
#include "services/UmpTool.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CloudServiceHandler.h"
#include "settings/audio/AudioManager.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Manager {

void Launcher::Start() {
    StartRoutine(StartCo());
}

Engine::Routine Launcher::StartCo() {
    co_await AssetManager::I().InitAsync();
    CreateManagers();
}

void Launcher::CreateManagers() {
    const Quillon::Common::ManagerCreation::Scope startUp;
    // The context and the hooks only hold calls; installing them first means no early event (a first
    // start's experiment report, a text looked up while a form wakes) goes unheard.
    GameContext::Install(LiveContext::Make());
    LaunchHooks::Wire();

    DataManager::I();
    Experiment::ExperimentUtils::Init();  // needs the first-launch flag the data manager settled
    GameManager::I();
    Flow::DeadEndWatch::I();
    Flow::KeyControls::I();
    ADManager::I();
    // The consent flow starts with the SDK: where consent is required, its notice comes up at once.
    Engine::Object::Create("UmpTool")->AddComponent<Nimbrel::UmpTool>();
    AnalyticsManager::I();
    LaunchHooks::WireAnalyticsListeners();
    CloudServiceHandler::I();
    LocalizationManager::I();
    // Button clicks reach the sound effects only once the audio manager is up.
    AudioManager::I();

    // The screen asks the level play controller through the play it is handed with its first showing.
    UI::UIForms::IGameScreenPlay* play = &GameManager::I().screenPlay;
    UI::UIForm* screen =
        UIManager::I().ShowUIForm("GameUIForm", UI::UIFormTypeEnum::Default, UI::UIRootEnum::SafeArea, play);
    if (screen == nullptr) {
        // Without the game screen there is no board and no way on: better an error than a blank game.
        Engine::Log::Error(
            "[launch] the game screen GameUIForm cannot be shown (its template is missing or damaged); "
            "the game cannot start");
        failed_ = true;
        return;
    }
    Rank::RankHelper::CheckNewWeek();
    HandlePopUp();
}

void Launcher::HandlePopUp() {
    auto& data = DataManager::I();
    if (Daily::DateDataHelper::IsNewDay(data.DateData.lastTimeLogin)) Utility::ShopUtils::ResetDaily();
    if (Rank::RankHelper::RankReward().canGet)
        UIManager::I().ShowUIForm("RankRewardUIForm", UI::UIFormTypeEnum::PopUp, UI::UIRootEnum::SafeArea);
    // Stored with the next focus loss, like every other record.
    data.DateData.lastTimeLogin = Daily::DateDataHelper::Today();
}

void Launcher::OnNewDay() {
    Utility::ShopUtils::ResetDaily();
}

}  // namespace Tarnwick::Manager
