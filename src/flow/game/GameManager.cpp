#include "flow/game/GameManager.h"

#include <fmt/format.h>

namespace Tarnwick::Manager {

GameManager::GameManager(const GameManager& other)
    : Quillon::Common::MonoSingleton<GameManager>(other), Handler::IPlaySession() {}

GameManager::~GameManager() = default;

void GameManager::GetAwake() {}
void GameManager::OnDestroy() {}

void GameManager::StartLevel(Tarnwick::GameMode mode) {
    GameMode = mode;
    StartLevel(false, false);
}
void GameManager::StartLevel(bool, bool) {}
void GameManager::StartNormalLevel(int, bool) {}
void GameManager::StartDailyChallenge(bool, bool) {}
void GameManager::GameRestart(bool) {}
void GameManager::GameRevived() {}
void GameManager::PushMove(int from, int to, int pourCount, bool tap) { moveStack.emplace_back(from, to, pourCount, tap); }
void GameManager::PopMove() {}
void GameManager::LevelWin() {}
void GameManager::LevelAddOne() {}
void GameManager::CheckOutOfMove() {}
void GameManager::StartCountDown() {}
void GameManager::StopCountDown() {}
void GameManager::OnTimeOut() {}
void GameManager::ToolBlink() {}
void GameManager::KillToolBlink() { blinkSq.Kill(true); }
void GameManager::StartDcAutoPlay() {}
void GameManager::EndDcAutoPlay() {}
void GameManager::GuideHandler(int) {}
void GameManager::HideGuide() {}
void GameManager::SetTools(bool) {}
void GameManager::UpdateDateText() {}
void GameManager::UpdateMoveText() {}
void GameManager::UpdateTimeText() {}
std::string GameManager::IntToTimeString(int sec) { return fmt::format("{0}:{1:02}", sec / 60, sec % 60); }
bool GameManager::CanShowReview() const { return false; }
void GameManager::ShowReview() {}
std::string GameManager::DateText() const { return {}; }
bool GameManager::CanSaveBoard() const { return false; }
bool GameManager::IsDailyChallenge() const { return GameMode == Tarnwick::GameMode::DailyChallenge; }
Handler::PlaySnapshot GameManager::Capture() const { return {}; }
void GameManager::RestoreState(const Handler::PlaySnapshot&) {}
void GameManager::PushMove(const Move& move) { moveStack.push_back(move); }
Engine::Routine GameManager::CountDown() { co_return; }
Engine::Routine GameManager::AutoPlayRoutine() { co_return; }
Engine::Routine GameManager::DelayedEndAutoPlay() { co_return; }
void GameManager::ReverseOnBoard(const Move&) {}
void GameManager::OpenLoseScreen(Tarnwick::LoseReason) {}
void GameManager::SendMilestone(int) {}

}  // namespace Tarnwick::Manager
