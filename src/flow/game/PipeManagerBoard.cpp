/*
 * Carries the level play's requests to the bottles on screen and holds no state of its own: each
 * call looks up the board manager or a bottle afresh. Bottle numbers go through At, which answers
 * null for a number with no bottle, and the callers turn that null into a no-op or a fixed answer.
 * Pours are played by the manager through StartPouring, while AddUnits and TakeUnits change the
 * runs of a bottle directly, with no pour. The plain setters go straight to the manager, so Find
 * prepares it before handing out the view.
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

std::shared_ptr<IPlayBoard> PipeManagerBoard::Find() {
    PipeManager::Init();
    return std::make_shared<PipeManagerBoard>();
}

// `pipe` is a place in the manager's Pipes list. Negative numbers are refused before the cast,
// which would turn -1 into a huge index, so the -1 that Selected gives for "none" can be passed
// here and yields null.
GamePlay::Pipe* PipeManagerBoard::At(int pipe) {
    if (PipeManager::IsNull()) return nullptr;
    const auto& pipes = PipeManager::I().Pipes;
    if (pipe < 0 || pipe >= static_cast<int>(pipes.size())) return nullptr;
    return pipes[static_cast<std::size_t>(pipe)];
}

void PipeManagerBoard::SetRules(const Board::BoardRules& rules) {
    PipeManager::I().SetRules(rules);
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

void PipeManagerBoard::SetPlay(Board::IBoardPlay* play, const Puzzle::BoardModel* model) {
    PipeManager::I().SetPlay(play, model);
}

// A number without a bottle reads as Completed, so callers get an ordinary status and need no null
// check.
Utility::PipeStatusEnum PipeManagerBoard::Status(int pipe) const {
    const GamePlay::Pipe* p = At(pipe);
    return p != nullptr ? p->status : Utility::PipeStatusEnum::Completed;
}

// Answers the lifted bottle's ID, not its place in the list; the number works with At only while
// the two agree.
int PipeManagerBoard::Selected() const {
    if (PipeManager::IsNull() || PipeManager::I().SellectedPipe == nullptr) return -1;
    return PipeManager::I().SellectedPipe->ID;
}

void PipeManagerBoard::PipeSelected(int pipe) {
    if (GamePlay::Pipe* p = At(pipe)) p->PipeSelected();
}

void PipeManagerBoard::PourRefused(int pipe) {
    if (GamePlay::Pipe* p = At(pipe)) p->PourRefused();
}

void PipeManagerBoard::StopPouringPipes(int pipe) {
    if (GamePlay::Pipe* p = At(pipe)) p->StopPouringPipes();
}

// Both bottles are looked up before the manager is touched, so a bad number leaves its current
// selection and target alone. The manager's own call takes only the count, so the pair has to be
// set first.
void PipeManagerBoard::StartPouring(int from, int to, int count) {
    GamePlay::Pipe* source = At(from);
    GamePlay::Pipe* target = At(to);
    if (source == nullptr || target == nullptr) return;
    PipeManager& manager = PipeManager::I();
    manager.SellectedPipe = source;
    manager.TargetPipe = target;
    manager.StartPouring(count);
}

// The count of pouring bottles is static, so this works without a manager.
bool PipeManagerBoard::AtRest() const {
    return PipeManager::pouringPipeCount == 0;
}

// Keeps neighbouring units of one type in a single run. With a top run of type 3 holding 2 units,
// adding 1 of type 3 makes it 3, while adding type 5 starts a new run above it. `bottom` does the
// same at the other end.
void PipeManagerBoard::AddUnits(int pipe, int type, int count, bool bottom) {
    GamePlay::Pipe* p = At(pipe);
    if (p == nullptr || count <= 0) return;
    GamePlay::Water* end = bottom ? p->BottomWater() : p->TopWater();
    if (end != nullptr && end->type == type)
        end->SetCount(end->count + count);
    else if (bottom)
        p->AddWaterToBottom(type, count);
    else
        p->AddWaterToTop(type, count);
}

// Takes from the top run only. From a run of 3, a count of 2 leaves 1; a count of 3 or more
// removes the run and leaves the one below untouched.
void PipeManagerBoard::TakeUnits(int pipe, int count) {
    GamePlay::Pipe* p = At(pipe);
    if (p == nullptr || count <= 0 || !p->HasWater()) return;
    GamePlay::Water* top = p->TopWater();
    if (top->count > count) {
        top->SetCount(top->count - count);
        return;
    }
    // The bottle lets go of the run before the run's object is destroyed, so it is not left
    // listing a destroyed run.
    p->RemoveWater(top);
    top->GetObject().Destroy();
}

void PipeManagerBoard::RevealWaters(int pipe, bool animate) {
    if (GamePlay::Pipe* p = At(pipe)) p->RevealWaters(animate);
}

void PipeManagerBoard::PipeCanceled(int pipe, bool anim) {
    if (GamePlay::Pipe* p = At(pipe)) p->PipeCanceled(anim);
}

void PipeManagerBoard::TapPipe(int pipe) {
    if (GamePlay::Pipe* p = At(pipe)) p->OnPointerDown();
}

// The effect point is the first bottle's particle emitter when it has one, otherwise the bottle
// itself; an empty board has no point.
std::optional<glm::vec3> PipeManagerBoard::FirstPipeEffectPoint() const {
    GamePlay::Pipe* p = At(0);
    if (p == nullptr) return std::nullopt;
    if (p->particle != nullptr) return p->particle->GetObject().Rect().Position();
    return p->GetObject().Rect().Position();
}

}  // namespace Tarnwick::Flow
