#include "board/pipes/PipeManager.h"

#include "board/pipes/Pipe.h"
#include "engine/assets/ColorList.h"
#include "engine/template/Template.h"

namespace Tarnwick::Manager {

PipeManager::PipeManager(const PipeManager& other) : MonoSingleton<PipeManager>(other) {}
PipeManager::~PipeManager() = default;
Engine::RectTransform& PipeManager::PipeRect() const { return PipeStandard ? PipeStandard->Rect() : Rect(); }
void PipeManager::SetTapShow(bool value) { tapShow = value; }
void PipeManager::InitState() {}
void PipeManager::InitPipes(const LevelData&) {}
GamePlay::Pipe* PipeManager::NewPipe(int, int, float, int, float, const PipeData*) { return nullptr; }
void PipeManager::RangePipes() {}
float PipeManager::HandleScale(int) { return 1.0f; }
void PipeManager::AddNewEmptyPipe() {}
void PipeManager::CheckInitCompletedPipe() {}
void PipeManager::UpdateWaterTaps() {}
void PipeManager::HandleRevealLevel(bool) {}
bool PipeManager::CheckCanPour(GamePlay::Pipe*, GamePlay::Pipe*) const { return false; }
int PipeManager::PourAmount(GamePlay::Pipe*, GamePlay::Pipe*) const { return 0; }
void PipeManager::StartPouring() {}
void PipeManager::TryCancelSelectedPipe() {}
void PipeManager::TryShowPourHints(GamePlay::Pipe*) {}
void PipeManager::HideCanPourHints() {}
bool PipeManager::CheckWin() const { return false; }
bool PipeManager::CheckLose() const { return false; }
bool PipeManager::CheckCanUseTool() const { return true; }
std::vector<int> PipeManager::PipesToIntArr() const { return {}; }
void PipeManager::UpdateAllWater() {}
void PipeManager::SetPipeMask(const std::shared_ptr<Engine::Sprite>&) {}
void PipeManager::SetPipeStandard(int) {}
void PipeManager::ChangePipesSkin(int) {}
Engine::Color PipeManager::ColorOf(int) const { return Engine::Colors::White; }
void PipeManager::RemapReferences(const Engine::CloneMap&) {}
void PipeManager::GetAwake() {}
void PipeManager::LateUpdate() {}
void PipeManager::OnDestroy() {}
void PipeManager::EnsureStandard() {}
void PipeManager::AttachToGameScreen() {}
void PipeManager::PlaceBottle(GamePlay::Pipe&, int, float, int, float) {}
PipeManager::Layout PipeManager::ComputeLayout(int) { return {}; }

}  // namespace Tarnwick::Manager
