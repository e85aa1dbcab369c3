/*
 * Binds each link to a small lambda that fetches its manager or shop helper when called, so
 * nothing is captured and a value such as the current skin is read fresh at every call. Most
 * simply forward; hintPipes and tapPipe do more, and together they serve the hint: one turns the
 * board into runs for the planner, the other acts on the bottle index that comes back.
 */
#include "board/screen/GameScreenLinks.h"

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "flow/game/GameManager.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopUtils.h"

namespace Tarnwick::UI::UIForms {

namespace {

using Manager::GameManager;
using Manager::PipeManager;

// Level-file order (top unit first, empty units first) to runs, top run first.
std::vector<Hint::HintPipe> RunsFromIds(const std::vector<int>& ids) {
    // Ids 0, 3, 3, 5 become a run of 2 and a run of 1 if 3 and 5 map to different colours. Bottle
    // i comes from ids 4i to 4i + 3.
    std::vector<Hint::HintPipe> pipes;
    // Comparing start + 4 with the size leaves out a tail shorter than four: 10 ids give two
    // bottles.
    for (std::size_t start = 0; start + 4 <= ids.size(); start += 4) {
        Hint::HintPipe pipe;
        for (std::size_t i = start; i < start + 4; ++i) {
            const int id = ids[i];
            // Empty units add no run, yet an all-empty bottle is still pushed with no runs, so
            // that later bottles keep their index.
            if (id == 0) continue;
            if (!pipe.runs.empty() && pipe.runs.back().color == Hint::HintColor::FromColorId(id))
                ++pipe.runs.back().count;
            else
                pipe.runs.push_back({Hint::HintColor::FromColorId(id), 1});
        }
        pipes.push_back(std::move(pipe));
    }
    return pipes;
}

}  // namespace

void GameScreenLinks::Reset() {
    startLevel = [](bool restart, bool hintRestart) { GameManager::I().StartLevel(restart, hintRestart); };
    gameRestart = [](bool hintRestart) { GameManager::I().GameRestart(hintRestart); };
    startDcAutoPlay = [] { GameManager::I().StartDcAutoPlay(); };
    endDcAutoPlay = [] { GameManager::I().EndDcAutoPlay(); };
    isDailyChallenge = [] { return GameManager::I().GameMode == GameMode::DailyChallenge; };
    stopCountDown = [] { GameManager::I().StopCountDown(); };
    moveStackEmpty = [] { return GameManager::I().moveStack.empty(); };
    popMove = [] { GameManager::I().PopMove(); };
    addMoveLeft = [](int count) { GameManager::I().MoveLeft += count; };
    pipeAdded = [] { return GameManager::I().PipeAdded; };
    setPipeAdded = [](bool on) { GameManager::I().PipeAdded = on; };
    unlockedHint = [] { return GameManager::I().UnlockedHint; };
    setUnlockedHint = [](bool on) { GameManager::I().UnlockedHint = on; };
    killBlink = [](bool complete) { GameManager::I().blinkSq.Kill(complete); };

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
        // The hint's taps arrive after a delay, so the index is checked against the bottles there
        // are now; a bad one is ignored.
        if (index >= 0 && index < static_cast<int>(pipes.size()) && pipes[index] != nullptr)
            pipes[index]->OnPointerDown();
    };
    setPipeStandard = [] { PipeManager::I().SetPipeStandard(Utility::ShopUtils::CurrentPipeSkin()); };
    updateAllWater = [] { PipeManager::I().UpdateAllWater(); };

    currentBackground = [] { return Utility::ShopUtils::CurrentBackground(); };
    backgroundSprite = [](int id) { return Utility::BackgroundUtils::GetBackgroundSprite(id); };
}

}  // namespace Tarnwick::UI::UIForms
