/*
 * Passes board requests to the PipeManager singleton and background or skin requests to the shop
 * helpers, keeping no state of its own, so an answer reflects the manager or shop at the moment of
 * the call. Two methods do more than forward: HintPipes rebuilds the board model's bottles as
 * colour runs, and TapPipe checks its index before passing a tap on.
 */
#include "board/screen/ScreenBoardPlay.h"

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopUtils.h"
#include "puzzle/board/BoardModel.h"

namespace Tarnwick::UI::UIForms {

using Manager::PipeManager;

void ScreenBoardPlay::AddNewEmptyPipe() {
    PipeManager::I().AddNewEmptyPipe();
}

int ScreenBoardPlay::PouringPipeCount() const {
    return PipeManager::pouringPipeCount;
}

bool ScreenBoardPlay::CheckCanUseTool() const {
    return PipeManager::I().CheckCanUseTool();
}

void ScreenBoardPlay::TryCancelSelectedPipe() {
    PipeManager::I().TryCancelSelectedPipe();
}

void ScreenBoardPlay::RangePipes() {
    PipeManager::I().RangePipes();
}

bool ScreenBoardPlay::TapShow() const {
    return PipeManager::I().TapShow();
}

void ScreenBoardPlay::SetTapShow(bool on) {
    PipeManager::I().SetTapShow(on);
}

bool ScreenBoardPlay::RevealLevel() const {
    return PipeManager::I().RevealLevel;
}

void ScreenBoardPlay::HandleRevealLevel(bool animate) {
    PipeManager::I().HandleRevealLevel(animate);
}

void ScreenBoardPlay::HideCanPourHints() {
    PipeManager::I().HideCanPourHints();
}

std::vector<Hint::HintPipe> ScreenBoardPlay::HintPipes() const {
    // The hint plans on the level's board model (units on their way counted where they land), one
    // stand-in colour per colour id.
    std::vector<Hint::HintPipe> pipes;
    const Puzzle::BoardModel* model = PipeManager::I().Model();
    // With no board model the planner gets an empty list, the same as for a board without bottles.
    if (model == nullptr) return pipes;
    for (const Puzzle::Bottle& bottle : model->bottles) {
        // The entry is added before its runs, so a bottle without any still takes its place and
        // index i in the result stays bottle i of the model. Runs of 2 and then 1 units become two
        // entries with counts 2 and 1, in the order Runs() gives them.
        Hint::HintPipe& pipe = pipes.emplace_back();
        for (const Puzzle::Bottle::Run& run : bottle.Runs())
            pipe.runs.push_back({Hint::HintColor::FromColorId(run.type), run.count});
    }
    return pipes;
}

void ScreenBoardPlay::TapPipe(int i) {
    auto& pipes = PipeManager::I().Pipes;
    // An index outside the list, or an empty slot in it, makes the tap do nothing. The sign is
    // tested before the cast, since -1 as a size_t would be a huge index.
    if (i >= 0 && i < static_cast<int>(pipes.size()) && pipes[static_cast<std::size_t>(i)] != nullptr)
        pipes[static_cast<std::size_t>(i)]->OnPointerDown();
}

void ScreenBoardPlay::SetPipeStandard() {
    PipeManager::I().SetPipeStandard(Utility::ShopUtils::CurrentPipeSkin());
}

void ScreenBoardPlay::UpdateAllWater() {
    PipeManager::I().UpdateAllWater();
}

int ScreenBoardPlay::CurrentBackground() const {
    return Utility::ShopUtils::CurrentBackground();
}

std::shared_ptr<Engine::Sprite> ScreenBoardPlay::BackgroundSprite(int id) const {
    return Utility::BackgroundUtils::GetBackgroundSprite(id);
}

}  // namespace Tarnwick::UI::UIForms
