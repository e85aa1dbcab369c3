/*
 * Passes each request from the game screen straight to the GameManager singleton, so the screen
 * can drive the level without knowing the manager. It keeps no state of its own: flags, move count
 * and move history are read and written in the manager at the moment of the call.
 */
#include "flow/game/GameScreenPlay.h"

#include "flow/game/GameManager.h"

namespace Tarnwick::Flow {

using Manager::GameManager;

void GameScreenPlay::StartLevel(bool restart, bool hintRestart) {
    GameManager::I().StartLevel(restart, hintRestart);
}

void GameScreenPlay::GameRestart(bool hintRestart) {
    GameManager::I().GameRestart(hintRestart);
}

void GameScreenPlay::StartDcAutoPlay() {
    GameManager::I().StartDcAutoPlay();
}

void GameScreenPlay::EndDcAutoPlay() {
    GameManager::I().EndDcAutoPlay();
}

bool GameScreenPlay::IsDailyChallenge() const {
    return GameManager::I().GameMode == GameMode::DailyChallenge;
}

void GameScreenPlay::StopCountDown() {
    GameManager::I().StopCountDown();
}

bool GameScreenPlay::MoveStackEmpty() const {
    return GameManager::I().moveStack.empty();
}

void GameScreenPlay::PopMove() {
    GameManager::I().PopMove();
}

void GameScreenPlay::AddMoveLeft(int count) {
    // Adds to what is left rather than setting it: 5 added to a MoveLeft of 3 gives 8.
    GameManager::I().MoveLeft += count;
}

bool GameScreenPlay::PipeAdded() const {
    return GameManager::I().PipeAdded;
}

void GameScreenPlay::SetPipeAdded(bool on) {
    GameManager::I().PipeAdded = on;
}

bool GameScreenPlay::UnlockedHint() const {
    return GameManager::I().UnlockedHint;
}

void GameScreenPlay::SetUnlockedHint(bool on) {
    GameManager::I().UnlockedHint = on;
}

void GameScreenPlay::KillBlink(bool complete) {
    GameManager::I().blinkSq.Kill(complete);
}

void GameScreenPlay::AddNewEmptyPipe() {
    GameManager::I().play.AddEmptyBottle();
}

Daily::IDailyPlay* GameScreenPlay::DailyPlay() {
    // Points at a member of the manager, so the caller must not delete it.
    return &GameManager::I().dailyPlay;
}

}  // namespace Tarnwick::Flow
