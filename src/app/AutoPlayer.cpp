#include "app/AutoPlayer.h"

#include <unistd.h>

#include <cstdio>

#include "app/BoardProbe.h"
#include "board/end/EndScreenUIForm.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/input/InputSystem.h"
#include "engine/script/SceneDump.h"
#include "engine/ui/Button.h"
#include "flow/game/GameManager.h"
#include "meta/rank/ui/RankRewardUIForm.h"
#include "meta/rank/ui/RankUpAnimUIForm.h"
#include "meta/review/ReviewUIForm.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/AdSdk.h"
#include "puzzle/hint/HintHandler.h"
#include "ui/forms/UIManager.h"

namespace Drovak {

namespace {

using Tarnwick::GameStatus;
using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::GameManager;
using Tarnwick::Manager::PipeManager;
using Tarnwick::Manager::UIManager;

// The hint button's own search depth; the budget is kept smaller, the bot asks before every pour.
constexpr int kPlanDepth = 8;
constexpr double kPlanSeconds = 0.05;
// Headless, the planner's clock advances one microsecond per search step: 50 000 steps a pour.
constexpr double kStepSeconds = 1e-6;

// Resident memory in MiB, so a long run shows whether memory grows from level to level.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool GameStarted() {
    return !GameManager::IsNull() && !PipeManager::IsNull() && !PipeManager::I().Pipes.empty();
}

std::string TopForm() {
    const auto* form = UIManager::I().CurrentUIForm();
    return form ? std::string(form->TypeName()) : std::string();
}

template <class Form>
Form* TopFormAs() {
    return dynamic_cast<Form*>(UIManager::I().CurrentUIForm());
}

// A finger on the button's centre, once it is there to be tapped: shown, interactable and on top.
bool TapButton(Engine::Button* button) {
    Engine::InputSystem* input = Engine::InputSystem::Current();
    if (button == nullptr || input == nullptr || !button->GetObject().ActiveInHierarchy() ||
        !button->IsInteractable())
        return false;
    const auto rect = Engine::SceneDump::ReferenceRect(button->GetObject());
    if (rect[2] < 1.0f || rect[3] < 1.0f) return false;  // still growing in
    const glm::vec2 centre(rect[0] + rect[2] * 0.5f, rect[1] + rect[3] * 0.5f);
    const Engine::Object* hit = input->TargetAt(centre);
    if (hit == nullptr || !(hit == &button->GetObject() || hit->IsChildOf(button->GetObject()))) return false;
    input->Tap(centre);
    return true;
}

// A full-screen advert or the consent notice is up. Headless runs close adverts themselves; in a window
// the close button is tapped once it shows; the consent notice is declined. True while the SDK still
// holds the screen.
bool AdvertUp(bool fast) {
    auto& sdk = Platform::Ads::AdSdk::getInstance();
    if (!sdk.IsPresenting()) return false;
    const auto state = sdk.Snapshot();
    // The consent notice: "decline", the answer that shares the least.
    if (state.consentNotice) {
        const auto decline = Platform::Ads::AdLayout::OnScreen(Platform::Ads::AdLayout::ConsentDecline);
        if (auto* input = Engine::InputSystem::Current()) {
            Engine::Log::Info("[autoplay] consent notice: declining");
            input->Tap(glm::vec2(decline.x + decline.w * 0.5f, decline.y + decline.h * 0.5f));
        }
        return true;
    }
    const auto& shown = state.fullScreen;
    if (!fast && shown && shown->closable) {
        const auto close = Platform::Ads::AdLayout::OnScreen(Platform::Ads::AdLayout::CloseButton);
        if (auto* input = Engine::InputSystem::Current())
            input->Tap(glm::vec2(close.x + close.w * 0.5f, close.y + close.h * 0.5f));
    }
    return true;
}

}  // namespace

void AutoPlayer::Start() {
    finished_ = false;
    StartRoutine(Play());
}

bool AutoPlayer::Ready() const {
    return GameStarted() && BoardProbe::Settled() && !UIManager::I().Blocking();
}

bool AutoPlayer::GameScreenOnTop() {
    const auto* form = UIManager::I().CurrentUIForm();
    return form && form->TypeName() == "GameUIForm";
}

void AutoPlayer::ResetLevel() {
    visited_.clear();
    stored_.clear();
    storedAt_ = 0;
    usingStored_ = false;
    pours_ = 0;
    restarts_ = 0;
    preferStored_ = false;
    winCounted_ = false;
    playingLevel_ = DataManager::I().UserData.level;
}

void AutoPlayer::CountWin() {
    if (winCounted_) return;
    winCounted_ = true;
    ++won;
    Engine::Log::Info("[autoplay] won level {} with {} pour{} ({} of {}), resident {:.1f} MiB",
                      DataManager::I().UserData.level - 1, pours_, pours_ == 1 ? "" : "s", won, levels,
                      ResidentMiB());
}

Engine::Button* AutoPlayer::NextButton(const std::string& form) {
    using namespace Tarnwick::UI::UIForms;
    // The rating prompt: "not now", so nothing opens outside the game.
    if (form == "ReviewUIForm") {
        auto* review = TopFormAs<ReviewUIForm>();
        return review ? review->cancelBtn : nullptr;
    }
    if (form == "EndScreenUIForm") {
        auto* end = TopFormAs<EndScreenUIForm>();
        if (end == nullptr) return nullptr;
        // A full gift is passed on: opening it would need a rewarded advert.
        return end->giftFull ? end->btnNext2 : end->btnNext1;
    }
    if (form == "RankUpAnimUIForm") {
        auto* rankUp = TopFormAs<RankUpAnimUIForm>();
        return rankUp ? rankUp->btnNext : nullptr;
    }
    if (form == "RankRewardUIForm") {
        auto* reward = TopFormAs<RankRewardUIForm>();
        return reward ? reward->btnNext : nullptr;
    }
    return nullptr;
}

bool AutoPlayer::FollowStoredSolution() {
    // The stored solution fits only the level's own first board: a restored unfinished board is also
    // the level data's board, but comes with its pours on the move stack.
    const auto& level = DataManager::I().LevelData;
    if (!GameManager::I().moveStack.empty() || GameManager::I().PipeAdded || BoardProbe::Board() != level.ids)
        return false;
    stored_.clear();
    for (int bottle : level.hintPath) stored_.push_back(bottle - 1);
    storedAt_ = 0;
    usingStored_ = true;
    return true;
}

AutoPlayer::Next AutoPlayer::ChooseMove(int& from, int& to) {
    const std::vector<int> board = BoardProbe::Board();
    const int pipeCount = BoardProbe::PipeCount();
    auto valid = [pipeCount](int a, int b) {
        if (a < 0 || b < 0 || a >= pipeCount || b >= pipeCount || a == b) return false;
        auto& pipes = PipeManager::I().Pipes;
        return PipeManager::I().CheckCanPour(pipes[static_cast<std::size_t>(a)],
                                             pipes[static_cast<std::size_t>(b)]);
    };
    // After a restart the board is the level's own again, where the stored solution fits.
    if (preferStored_ && !usingStored_) FollowStoredSolution();
    if (usingStored_) {
        if (storedAt_ + 1 < stored_.size() && valid(stored_[storedAt_], stored_[storedAt_ + 1])) {
            from = stored_[storedAt_];
            to = stored_[storedAt_ + 1];
            storedAt_ += 2;
            return Next::Pour;
        }
        return Next::Stuck;  // the stored solution ran out or does not fit this board
    }
    // Going round in circles, or far past the solution's length: the stored solution takes over.
    const int limit = 3 * DataManager::I().LevelData.minSteps + 30;
    if (!visited_.insert(board).second || pours_ > limit)
        return FollowStoredSolution() ? ChooseMove(from, to) : Next::Restart;

    auto planner = Tarnwick::Hint::HintHandler::FromLevelIds(board);
    planner.SetLog([](const std::string&) {});
    if (fast) {
        auto ticks = std::make_shared<double>(0.0);
        planner.SetClock([ticks] { return *ticks += kStepSeconds; }, 1);
    }
    Tarnwick::Hint::PathList paths;
    if (planner.Run(kPlanDepth, kPlanSeconds, paths)) {
        const auto move = paths.FirstMove(paths.size() - 1);
        if (valid(move.from, move.to)) {
            from = move.from;
            to = move.to;
            return Next::Pour;
        }
    }
    return FollowStoredSolution() ? ChooseMove(from, to) : Next::Restart;
}

Engine::Routine AutoPlayer::Play() {
    AutoPlayer* self = this;
    co_await Engine::WaitUntil([] { return GameStarted(); });
    ResetLevel();
    const float pause = fast ? 0.0f : 0.35f;
    while (true) {
        co_await Engine::WaitUntil([self] { return self->Ready(); });
        if (AdvertUp(fast)) {
            co_await Engine::WaitSeconds(fast ? 0.0f : 0.5f);
            continue;
        }
        auto& game = GameManager::I();
        if (game.GameState == GameStatus::Won) {
            CountWin();
            // The win itself has paid the level: the screens after the last one are left to whoever
            // drives the run next (a script, the player at the window).
            if (won >= levels) break;
        }
        const std::string top = TopForm();
        // A screen a player taps through (after a win, or a waiting weekly reward): looked at, then its
        // button, once it has come in and takes taps.
        if (Engine::Button* button = NextButton(top)) {
            if (top != lastScreen_) {
                lastScreen_ = top;
                if (!fast) co_await Engine::WaitSeconds(top == "RankUpAnimUIForm" ? 3.0f : 1.5f);
                continue;
            }
            if (TapButton(button)) {
                Engine::Log::Info("[autoplay] {}: {}", top, button->GetObject().Name());
                lastScreen_.clear();
                co_await Engine::WaitSeconds(0.1f);
            } else {
                co_await Engine::NextFrame();
            }
            continue;
        }
        lastScreen_.clear();
        if (game.GameState == GameStatus::Won) {
            // No screen came up over the won board (its template is missing): on to the next level.
            if (GameScreenOnTop()) {
                if (!fast) co_await Engine::WaitSeconds(1.5f);
                game.StartLevel(false, false);
                ResetLevel();
                co_await Engine::NextFrame();
                continue;
            }
        }
        if (game.GameState == GameStatus::Lost) {
            Engine::Log::Warning("[autoplay] the level was lost; stopping");
            break;
        }
        // A level started by someone else (a script, the developers' panel) is a fresh one.
        if (DataManager::I().UserData.level != playingLevel_) ResetLevel();
        // A pop-up over the board (a waiting reward, an offer): looked at for a moment, then closed.
        if (!GameScreenOnTop()) {
            co_await Engine::WaitSeconds(fast ? 0.1f : 1.0f);
            if (GameManager::I().GameState == GameStatus::Start && !GameScreenOnTop() &&
                !UIManager::I().Blocking()) {
                const auto* form = UIManager::I().CurrentUIForm();
                Engine::Log::Info("[autoplay] closing {}", form ? std::string(form->TypeName()) : "a pop-up");
                UIManager::I().BackToGame();
            }
            continue;
        }
        // A bottle someone else lifted would take the first tap as its target.
        if (PipeManager::I().SellectedPipe != nullptr) {
            PipeManager::I().TryCancelSelectedPipe();
            co_await Engine::NextFrame();
            continue;
        }
        int from = 0, to = 0;
        const Next next = ChooseMove(from, to);
        if (next == Next::Stuck || (next == Next::Restart && restarts_ >= 2)) {
            Engine::Log::Warning("[autoplay] no way on from board {}; stopping", BoardProbe::BoardText());
            break;
        }
        if (next == Next::Restart) {
            ++restarts_;
            Engine::Log::Info("[autoplay] level {}: starting again to follow the stored solution",
                              DataManager::I().UserData.level);
            UIManager::I().BackToGame();
            game.StartLevel(true, false);
            visited_.clear();
            pours_ = 0;
            preferStored_ = true;
            co_await Engine::NextFrame();
            continue;
        }
        BoardProbe::PipeAt(from)->OnPointerDown();
        if (pause > 0.0f)
            co_await Engine::WaitSeconds(pause);
        else
            co_await Engine::NextFrame();
        if (Tarnwick::GamePlay::Pipe* target = BoardProbe::PipeAt(to)) target->OnPointerDown();
        ++pours_;
        co_await Engine::NextFrame();
        if (pause > 0.0f) co_await Engine::WaitSeconds(pause);
    }
    finished_ = true;
}

}  // namespace Drovak
