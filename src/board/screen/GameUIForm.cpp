#include "board/screen/GameUIForm.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Routine.h"
namespace Tarnwick::UI::UIForms {
GameUIForm::GameUIForm() { fadeTime = 0.2f; }
GameUIForm::GameUIForm(const GameUIForm& other) : FadeUIForm(other) {}
GameUIForm* GameUIForm::Current() { return nullptr; }
void GameUIForm::SetUI(GameUIMode) {}
void GameUIForm::HideAnswerBox(GameUIMode) {}
void GameUIForm::ShowAnswerPage() {}
void GameUIForm::ToolsHandler() {}
void GameUIForm::HandleWavingLeaves(int) {}
void GameUIForm::ClearDot() {}
void GameUIForm::ShowTopBtns() {}
void GameUIForm::HideTopBtns() {}
void GameUIForm::HandleTextColor() {}
void GameUIForm::OnRestartClick() {}
void GameUIForm::OnSettingClick() {}
void GameUIForm::OnBackClick() {}
void GameUIForm::OnDailyChallengeClick() {}
void GameUIForm::OnRankClick() {}
std::string GameUIForm::SolutionLine(const std::string& text, int dots) { return text + std::string(dots, '.'); }
void GameUIForm::RemapReferences(const Engine::CloneMap& map) { FadeUIForm::RemapReferences(map); }
void GameUIForm::Awake() { FadeUIForm::Awake(); }
void GameUIForm::Start() {}
void GameUIForm::OnAnimationIn() { FadeUIForm::OnAnimationIn(); }
void GameUIForm::OnDestroy() { FadeUIForm::OnDestroy(); }
Engine::Routine GameUIForm::SolutionTextCo() { co_return; }
bool GameUIForm::PourInFlight() { return false; }
bool GameUIForm::IsDaily() const { return mode == GameUIMode::DailyChallenge; }
}
