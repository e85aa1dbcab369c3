/*
 * Hands the game over to the engine in stages that depend on each other. The component readers are
 * registered first, because templates can only be read once their component types are known. Then
 * the launcher object is created, with the autoplayer beside it on request. From then on the frame
 * loop asks whether play is possible yet, and the first yes is the moment to add what sits above
 * the game's screens. Nothing is stored here between the calls; the answer is worked out afresh
 * from the form manager and the board.
 */
#include "app/GameEntry.h"

#include "app/AutoPlayer.h"
#include "app/BoardProbe.h"
#include "board/end/EndScreenComponentReaders.h"
#include "board/pipes/PipeComponentReaders.h"
#include "board/screen/GameScreenComponentReaders.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"
#include "engine/text/TextComponentReader.h"
#include "flow/debug/DebugTools.h"
#include "flow/experiments/ExperimentComponentReaders.h"
#include "flow/game/FlowComponentReaders.h"
#include "flow/launch/Launcher.h"
#include "meta/daily/DailyComponentReaders.h"
#include "meta/rank/RankComponentReaders.h"
#include "meta/review/ReviewComponentReaders.h"
#include "meta/shop/ShopComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "settings/localization/AndroidUtils.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace Drovak {

void GameEntry::RegisterComponents() {
    // Engine layers above the template library register their components here.
    Engine::TextComponentReader::Register();
    // The game's components: every registration the game's Parts add goes here.
    Tarnwick::EffectComponentReaders::Register();
    Tarnwick::UI::FormComponentReaders::Register();
    Tarnwick::SettingsComponentReaders::Register();
    Tarnwick::ReviewComponentReaders::Register();
    Tarnwick::PipeComponentReaders::Register();
    Tarnwick::GameScreenComponentReaders::Register();
    Tarnwick::EndScreenComponentReaders::Register();
    Tarnwick::ShopComponentReaders::Register();
    Tarnwick::RankComponentReaders::Register();
    Tarnwick::DailyComponentReaders::Register();
    Tarnwick::FlowComponentReaders::Register();
    Tarnwick::Experiment::ExperimentComponentReaders::Register();
}

void GameEntry::StartFirstScene(Engine::Scene& scene, const AppOptions& options) {
    (void)scene;
    Tarnwick::Utility::AndroidUtils::ExplainMissingApps();
    Engine::Object::CreateWith<Tarnwick::Manager::Launcher>("Launcher");
    // The option holds the number of levels when it is set. Only a headless run plays fast, so
    // autoplay in a window stays watchable.
    if (options.autoplay) {
        Engine::Object* object = Engine::Object::CreateWith<AutoPlayer>("AutoPlayer");
        auto* player = object->GetComponent<AutoPlayer>();
        player->levels = *options.autoplay;
        player->fast = options.headless;
    }
}

// Safe to ask from the first frame on: until the form manager exists the form is null and the
// answer is false. An open form is not enough, since the game screen can be up before its bottles
// are.
bool GameEntry::Interactive() {
    auto* form =
        Tarnwick::Manager::UIManager::IsNull() ? nullptr : Tarnwick::Manager::UIManager::I().CurrentUIForm();
    return form && form->TypeName() == "GameUIForm" && BoardProbe::PipeCount() > 0;
}

void GameEntry::OnPlayable(const AppOptions& options) {
    // Made after start-up, so the panel lands on the form manager's top layer above every screen.
    if (options.debugPanel) Tarnwick::Debug::DebugTools::AddToScene();
}

}  // namespace Drovak
