/*
 * Turns the controller's bottle and run numbers into calls on the board manager's pipes and their
 * water objects. Bottle calls go through At(), which answers null for a number off the board, so a
 * bad number changes nothing and reads as empty. The queries also check that the manager exists
 * and fall back to false, zero or an empty list. No board state is kept here, so each read shows
 * the board as it is at that moment.
 */
#include "flow/game/PipeManagerBoard.h"

#include "board/liquid/Water.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tarnwick::Flow {

using Manager::PipeManager;

// Init runs before the adapter is made, because the whole-board commands use the manager without
// checking for it. Unlike the screen's Find, this does not return null.
std::shared_ptr<IPlayBoard> PipeManagerBoard::Find() {
    PipeManager::Init();
    return std::make_shared<PipeManagerBoard>();
}

GamePlay::Pipe* PipeManagerBoard::At(int pipe) {
    if (PipeManager::IsNull()) return nullptr;
    const auto& pipes = PipeManager::I().Pipes;
    // With 5 pipes, 0 to 4 pass. The sign is tested before the cast to an unsigned index, where -1
    // would become a huge number.
    if (pipe < 0 || pipe >= static_cast<int>(pipes.size())) return nullptr;
    return pipes[static_cast<std::size_t>(pipe)];
}

void PipeManagerBoard::InitState() {
    PipeManager::I().InitState();
}
void PipeManagerBoard::AddNewEmptyPipe() {
    PipeManager::I().AddNewEmptyPipe();
}
void PipeManagerBoard::RangePipes() {
    PipeManager::I().RangePipes();
}
bool PipeManagerBoard::RevealLevel() const {
    return !PipeManager::IsNull() && PipeManager::I().RevealLevel;
}
void PipeManagerBoard::SetRevealLevel(bool on) {
    PipeManager::I().RevealLevel = on;
}
bool PipeManagerBoard::TapShow() const {
    return !PipeManager::IsNull() && PipeManager::I().TapShow();
}
void PipeManagerBoard::SetTapShow(bool on) {
    PipeManager::I().SetTapShow(on);
}

int PipeManagerBoard::PipeCount() const {
    return PipeManager::IsNull() ? 0 : static_cast<int>(PipeManager::I().Pipes.size());
}

std::vector<int> PipeManagerBoard::PipesToIntArr() const {
    return PipeManager::IsNull() ? std::vector<int>{} : PipeManager::I().PipesToIntArr();
}

// Builds a copy, so later pours or undo steps do not alter a list already returned. Null container
// entries are left out.
std::vector<IPlayBoard::Run> PipeManagerBoard::Runs(int pipe) const {
    std::vector<Run> runs;
    if (GamePlay::Pipe* p = At(pipe))
        for (const GamePlay::Water* water : p->Container)
            if (water != nullptr) runs.push_back({water->type, water->count});
    return runs;
}

void PipeManagerBoard::AddWaterToTop(int pipe, int type, int count) {
    if (GamePlay::Pipe* p = At(pipe)) p->AddWaterToTop(type, count);
}

void PipeManagerBoard::AddWaterToBottom(int pipe, int type, int count) {
    if (GamePlay::Pipe* p = At(pipe)) p->AddWaterToBottom(type, count);
}

void PipeManagerBoard::SetRunCount(int pipe, int index, int count) {
    GamePlay::Pipe* p = At(pipe);
    // The index counts container entries: with 3 runs, 0 to 2 are accepted and others are ignored.
    if (p == nullptr || index < 0 || index >= static_cast<int>(p->Container.size())) return;
    if (GamePlay::Water* water = p->Container[static_cast<std::size_t>(index)]) water->SetCount(count);
}

void PipeManagerBoard::RemoveRun(int pipe, int index) {
    GamePlay::Pipe* p = At(pipe);
    if (p == nullptr || index < 0 || index >= static_cast<int>(p->Container.size())) return;
    // The pointer is fetched first, since the index may no longer name this run once it is
    // removed. The pipe lets go of the water before its object is destroyed, so the container is
    // not left pointing at it.
    GamePlay::Water* water = p->Container[static_cast<std::size_t>(index)];
    p->RemoveWater(water);
    if (water != nullptr) water->GetObject().Destroy();
}

void PipeManagerBoard::RevealWaters(int pipe, bool animate) {
    if (GamePlay::Pipe* p = At(pipe)) p->RevealWaters(animate);
}

void PipeManagerBoard::PipeCanceled(int pipe, bool anim) {
    if (GamePlay::Pipe* p = At(pipe)) p->PipeCanceled(anim);
}

void PipeManagerBoard::TapPipe(int pipe) {
    // Uses the pipe's own press handler, so a replayed tap takes the same path as a finger.
    if (GamePlay::Pipe* p = At(pipe)) p->OnPointerDown();
}

std::optional<glm::vec3> PipeManagerBoard::FirstPipeEffectPoint() const {
    GamePlay::Pipe* p = At(0);
    if (p == nullptr) return std::nullopt;
    // Prefers the particle emitter's position and falls back to the bottle's own when it has none.
    if (p->particle != nullptr) return p->particle->GetObject().Rect().Position();
    return p->GetObject().Rect().Position();
}

}  // namespace Tarnwick::Flow
