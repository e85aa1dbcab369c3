#include "flow/game/DeadEndWatch.h"

#include <chrono>
#include <system_error>

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "board/props/UndoBtn.h"
#include "board/screen/DeadEndBanner.h"
#include "board/screen/GameUIForm.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "flow/game/GameManager.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tarnwick::Flow {
namespace {

using Manager::GameManager;
using Manager::PipeManager;
using Proof::DeadEndCheck;
using Proof::DeadEndVerdict;
using Utility::PipeStatusEnum;

bool Ready(const std::future<DeadEndVerdict>& job) {
    return job.valid() && job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

DeadEndWatch::~DeadEndWatch() {
    // The worker holds only its own copy of the board; a check ends within its limit of boards.
    if (job.valid()) job.wait();
}

bool DeadEndWatch::AtRest(Asked& now) const {
    if (GameManager::IsNull() || PipeManager::IsNull()) return false;
    const GameManager& game = GameManager::I();
    if (game.GameState != GameStatus::Start || game.AlreadyWon || game.AutoPlay) return false;
    if (PipeManager::pouringPipeCount > 0) return false;
    const PipeManager& board = PipeManager::I();
    if (board.Pipes.empty()) return false;
    for (const GamePlay::Pipe* pipe : board.Pipes) {
        if (pipe == nullptr) return false;
        const PipeStatusEnum status = pipe->status;
        if (status != PipeStatusEnum::Normal && status != PipeStatusEnum::Selected &&
            status != PipeStatusEnum::Completed)
            return false;
    }
    // Every pour the model committed has been shown to its end: the board on screen is the model's.
    if (!game.play.model.Settled()) return false;
    now.ids = game.play.model.ToLevelIds();
    now.movesLeft = game.GameMode == GameMode::DailyChallenge ? game.MoveLeft : -1;
    return true;
}

bool DeadEndWatch::Answered() const {
    if (noWorker) return true;
    Asked now;
    const bool on = !Manager::DataManager::IsNull() && Manager::DataManager::I().SettingsData.deadEndWarning;
    if (!on || !AtRest(now)) return true;
    return hasAnswer && answered == now;
}

void DeadEndWatch::Update() {
    if (hasRunning && Ready(job)) {
        answered = running;
        hasAnswer = true;
        hasRunning = false;
        verdict = job.get();
    }
    Asked now;
    const bool on = !Manager::DataManager::IsNull() && Manager::DataManager::I().SettingsData.deadEndWarning;
    if (!on || !AtRest(now)) {
        // Anything moving (or a level that ended) takes the word back at once.
        HideWarning();
        return;
    }
    if (hasAnswer && answered == now) {
        if (DeadEndCheck::Proved(verdict))
            ShowWarning(verdict);
        else
            HideWarning();
        return;
    }
    HideWarning();
    if (hasRunning) return;  // the next check starts when this one is done
    if (noWorker) return;
    // The worker gets its own copy of the model; nothing it reads changes under it.
    try {
        job =
            std::async(std::launch::async, [board = GameManager::I().play.model, movesLeft = now.movesLeft] {
                return DeadEndCheck::Check(board, movesLeft);
            });
    } catch (const std::system_error& error) {
        // Without a thread to spare the warning stays quiet for this run; play goes on.
        Engine::Log::Warning("[dead end] no worker thread ({}); the dead-end warning is off", error.what());
        noWorker = true;
        return;
    }
    running = now;
    hasRunning = true;
}

void DeadEndWatch::ShowWarning(DeadEndVerdict found) {
    UI::UIForms::GameUIForm* screen = UI::UIForms::GameUIForm::Current();
    if (screen == nullptr) return;
    // Undo helps while it has a stock or an advert to refill it; past that, only a restart does.
    Engine::RectTransform* help = nullptr;
    const bool undoLeft =
        Manager::DataManager::I().UserData.undo > 0 || Manager::ADManager::I().IsRewardLoaded();
    if (undoLeft && screen->btnUndo != nullptr && !GameManager::I().moveStack.empty())
        help = &screen->btnUndo->GetObject().Rect();
    else if (screen->btnRestart != nullptr)
        help = &screen->btnRestart->GetObject().Rect();
    const bool tooFew = found == DeadEndVerdict::TooFewPours;
    UI::UIForms::DeadEndBanner::Of(*screen).Show(tooFew, help);
    if (warned) return;
    warned = true;
    GameManager::I().KillToolBlink();
    const std::string reason = tooFew ? "too_few_moves" : "no_way";
    Engine::Log::Info("[dead end] {} ({} moves left)", reason, answered.movesLeft);
    if (GameManager::I().GameMode == GameMode::DailyChallenge)
        Manager::AnalyticsManager::I().OnDailyDeadEnd(reason, GameManager::I().DateText());
    else
        Manager::AnalyticsManager::I().OnDeadEnd(reason, Manager::DataManager::I().UserData.level);
}

void DeadEndWatch::HideWarning() {
    if (!warned) return;
    warned = false;
    if (UI::UIForms::GameUIForm* screen = UI::UIForms::GameUIForm::Current())
        UI::UIForms::DeadEndBanner::Of(*screen).Hide();
}

}  // namespace Tarnwick::Flow
