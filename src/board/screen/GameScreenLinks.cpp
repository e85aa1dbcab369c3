/*
 * Fills the table of static functions through which the screen reaches the board and the shop. The
 * board and shop links capture nothing and look their manager up at each call, so they follow its
 * present state. Reading the board for a hint also turns its flat list of colour ids into runs of
 * equal colour, bottle by bottle.
 */
#include "board/screen/GameScreenLinks.h"

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

namespace {

using Manager::PipeManager;

// Level-file order (top unit first, empty units first) to runs, top run first.
std::vector<Hint::HintPipe> RunsFromIds(const std::vector<int>& ids) {
    std::vector<Hint::HintPipe> pipes;
    // Four ids make one bottle; a trailing group of fewer than four is dropped, and an empty list
    // gives no bottles.
    for (std::size_t start = 0; start + 4 <= ids.size(); start += 4) {
        Hint::HintPipe pipe;
        for (std::size_t i = start; i < start + 4; ++i) {
            const int id = ids[i];
            if (id == 0) continue;
            // Only neighbouring equal units merge: 0, 5, 5, 2 gives a run of two 5s, then a run of
            // one 2.
            if (!pipe.runs.empty() && pipe.runs.back().color == Hint::HintColor::FromColorId(id))
                ++pipe.runs.back().count;
            else
                pipe.runs.push_back({Hint::HintColor::FromColorId(id), 1});
        }
        // An all-zero group is still added, with no runs, so later bottles keep their index.
        pipes.push_back(std::move(pipe));
    }
    return pipes;
}

}  // namespace

// Assigns every link, so a call after start-up's wiring drops the controller's links. Before the
// first call the functions are empty, and calling one throws std::bad_function_call.
void GameScreenLinks::Reset() {
    // The level controller's links are wired by start-up, above the screen; until then they do nothing.
    startLevel = [](bool, bool) {};
    gameRestart = [](bool) {};
    startDcAutoPlay = [] {};
    endDcAutoPlay = [] {};
    isDailyChallenge = [] { return false; };
    stopCountDown = [] {};
    // True, so that callers find no move to take back.
    moveStackEmpty = [] { return true; };
    popMove = [] {};
    addMoveLeft = [](int) {};
    pipeAdded = [] { return false; };
    setPipeAdded = [](bool) {};
    unlockedHint = [] { return false; };
    setUnlockedHint = [](bool) {};
    killBlink = [](bool) {};

    pouringPipeCount = [] { return PipeManager::pouringPipeCount; };
    checkCanUseTool = [] { return PipeManager::I().CheckCanUseTool(); };
    tryCancelSelectedPipe = [] { PipeManager::I().TryCancelSelectedPipe(); };
    addNewEmptyPipe = [] { PipeManager::I().AddNewEmptyPipe(); };
    rangePipes = [] { PipeManager::I().RangePipes(); };
    tapShow = [] { return PipeManager::I().TapShow(); };
    setTapShow = [](bool on) { PipeManager::I().SetTapShow(on); };
    revealLevel = [] { return PipeManager::I().RevealLevel; };
    handleRevealLevel = [](bool animate) { PipeManager::I().HandleRevealLevel(animate); };
    hideCanPourHints = [] { PipeManager::I().HideCanPourHints(); };
    hintPipes = [] { return RunsFromIds(PipeManager::I().PipesToIntArr()); };
    tapPipe = [](int index) {
        auto& pipes = PipeManager::I().Pipes;
        // An index out of range or an empty slot makes the tap do nothing.
        if (index >= 0 && index < static_cast<int>(pipes.size()) && pipes[index] != nullptr)
            pipes[index]->OnPointerDown();
    };
    setPipeStandard = [] { PipeManager::I().SetPipeStandard(Utility::ShopUtils::CurrentPipeSkin()); };
    updateAllWater = [] { PipeManager::I().UpdateAllWater(); };

    currentBackground = [] { return Utility::ShopUtils::CurrentBackground(); };
    backgroundSprite = [](int id) { return Utility::BackgroundUtils::GetBackgroundSprite(id); };
}

}  // namespace Tarnwick::UI::UIForms
