/*
 * Starts the end screen's next level.
 */
#include "flow/game/GameEndScreenPlay.h"

#include "flow/game/GameManager.h"

namespace Tarnwick::Flow {

void GameEndScreenPlay::StartNextLevel() {
    // Without restart, a kept board may return.
    Manager::GameManager::I().StartLevel(false, false);
}

}  // namespace Tarnwick::Flow
