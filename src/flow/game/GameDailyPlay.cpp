/*
 * Forwards the daily screens' requests to the level controller, the pipe manager and the pipe
 * utilities, keeping no state of its own. The two queries about the level answer with defaults
 * when no controller exists; the start, revive and restart calls need one to be there already.
 */
#include "flow/game/GameDailyPlay.h"

#include "board/liquid/PipeUtils.h"
#include "board/pipes/PipeManager.h"
#include "engine/ui/Sprite.h"
#include "flow/game/GameManager.h"

namespace Tarnwick::Flow {

using Manager::GameManager;

Tarnwick::GameMode GameDailyPlay::Mode() const {
    return GameManager::IsNull() ? GameMode::Normal : GameManager::I().GameMode;
}

void GameDailyPlay::StartLevel(Tarnwick::GameMode mode) {
    GameManager::I().StartLevel(mode);
}

void GameDailyPlay::GameRevived() {
    GameManager::I().GameRevived();
}

void GameDailyPlay::GameRestart(bool hintRestart) {
    GameManager::I().GameRestart(hintRestart);
}

Tarnwick::LoseReason GameDailyPlay::Reason() const {
    // With no controller there is no lost level to ask about, so time stands in as the answer.
    return GameManager::IsNull() ? LoseReason::time : GameManager::I().LoseReason;
}

void GameDailyPlay::SetPipeStandard(int id) {
    // Without a board (tools, tests) there is no template bottle to repaint, and none is made for it.
    if (!Manager::PipeManager::IsNull()) Manager::PipeManager::I().SetPipeStandard(id);
}

std::shared_ptr<Engine::Sprite> GameDailyPlay::PipeCoverSprite(int id) const {
    return Utility::PipeUtils::GetPipeCoverSprite(id);
}

}  // namespace Tarnwick::Flow
