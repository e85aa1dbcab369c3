#include "flow/game/GameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "data/ParBook.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineAwaiter.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameUIFormScreen.h"
#include "flow/game/PipeManagerBoard.h"
#include "flow/win/WinRecorder.h"
#include "meta/daily/ui/DailyChallengeCalendarUIForm.h"
#include "platform/device/AppInfo.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIManager.h"
#include "ui/timer/TimeSystem.h"

namespace Tarnwick::Manager {
namespace {

using Flow::IPlayBoard;
using Flow::IPlayScreen;
using Prop = IPlayScreen::Prop;
using UI::UIFormTypeEnum;
using UI::UIRootEnum;
using Utility::AudioClipEnum;

constexpr float kBlinkPause = 3.0f;
constexpr float kBlinkScale = 1.2f;
constexpr float kBlinkHalfPulse = 1.0f;
// One round of the blink lasts 9 seconds: a pause of 3, then three pulses of 1 second up and 1
// second down.
constexpr int kBlinkPulses = 3;
constexpr float kHandAboveFirstPipe = 3.0f;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// True when the form is up.
bool ShowForm(const GameManager::Hooks& hooks, const std::string& form, UIFormTypeEnum type, UIRootEnum root,
              std::any data = {}) {
    if (hooks.showForm) return hooks.showForm(form, type, root);
    return UIManager::I().ShowUIForm(form, type, root, std::move(data)) != nullptr;
}

void ShowMessage(const GameManager::Hooks& hooks, const std::string& key) {
    if (hooks.showMessage)
        hooks.showMessage(key);
    else if (!UIManager::IsNull())
        if (auto* box = UIManager::I().PopMsgHandler()) box->ShowMsgKey(key);
}

void PlaySe(AudioClipEnum clip) {
    GameContext::Audio().PlaySe(clip);
}

std::string Text(const std::string& key) {
    return LocalizationManager::I().GetText(key);
}

// A won or lost board must not come back at the next start, so the emptied record is stored at once.
template <class Record>
void StoreEmpty(Record& kept) {
    // The record in memory is emptied even when saving is off; only the write is skipped.
    kept = Record{};
    if (DataManager::I().CanSave) DataManager::SaveData(kept);
}

}  // namespace

// A copy takes over only the singleton base. The board, the moves, the flags and the running
// routines are not carried across.
GameManager::GameManager(const GameManager& other)
    : Quillon::Common::MonoSingleton<GameManager>(other), Handler::IPlaySession() {}

GameManager::~GameManager() = default;

void GameManager::GetAwake() {
    Version = Platform::AppInfo::Version();
    Engine::Time::SetTargetFrameRate(60);
    DataManager::I().SaveHandler.SetSession(this);
}

void GameManager::OnDestroy() {
    blinkSq.Kill();
    if (instance.Get() != this) return;
    if (!DataManager::IsNull() && DataManager::I().SaveHandler.Session() == this)
        DataManager::I().SaveHandler.SetSession(nullptr);
}

// ---- Starting a level ----

void GameManager::StartLevel(Tarnwick::GameMode mode) {
    GameMode = mode;
    StartLevel(false, false);
}

void GameManager::StartLevel(bool restart, bool hintRestart) {
    if (!restart && levelStarted_ && playingMode_ != GameMode) KeepOutgoingBoard();
    playingMode_ = GameMode;
    KillToolBlink();
    gameUI = hooks.findScreen ? hooks.findScreen() : Flow::GameUIFormScreen::Find();
    board = hooks.findBoard ? hooks.findBoard() : Flow::PipeManagerBoard::Find();
    GameState = GameStatus::Start;
    TimeSystem::I().StartTimer();
    AlreadyWon = false;
    PipeAdded = false;
    moveStack.clear();
    StopCountDown();
    StopRoutine(wonBoardCo);
    StopRoutine(winCo);
    restoredBoard_ = false;
    levelStarted_ = true;

    if (GameMode == Tarnwick::GameMode::DailyChallenge)
        StartDailyChallenge(restart, hintRestart);
    else
        StartNormalLevel(DataManager::I().UserData.level, restart);

    if (gameUI) {
        gameUI->UpdateBtn(Prop::ShowAnswer);
        gameUI->UpdateBtn(Prop::Undo);
        gameUI->UpdateBtn(Prop::AddPipe);
        gameUI->UpdateBtn(Prop::Tap);
    }
}

void GameManager::StartNormalLevel(int level, bool restart) {
    DataManager& data = DataManager::I();
    // A saved level number below 1 (a damaged record) would read no file and never advance sensibly.
    if (level < 1) {
        Engine::Log::Warning("[game] level {} is not a level; starting level 1", level);
        level = 1;
    }
    // A level whose file cannot be played is never started (nor won through another board): the player
    // is told and plays the nearest level that can be.
    const int playable =
        hooks.readPlayableLevel ? hooks.readPlayableLevel(level) : data.ReadNearestPlayableLevel(level);
    if (playable != level) {
        ShowMessage(hooks, "level_damaged");
        if (playable == 0) {
            Engine::Log::Error("[game] no level can be played; level {} stays without a board", level);
            data.LevelData = ::LevelData{};
        } else {
            Engine::Log::Warning("[game] level {} cannot be played; level {} is played instead", level,
                                 playable);
            level = playable;
        }
    }
    if (board) {
        board->SetRevealLevel(false);
        if (level % 5 == 0 && Experiment::ExperimentUtils::Exp10100HideWaterMode())
            board->SetRevealLevel(true);
    }
    if (level == 11 && !data.UserData.dcUnlocked) {
        data.UserData.dcUnlocked = true;
        ShowMessage(hooks, "dc_unlocked");
    }
    if (gameUI) {
        gameUI->SetUI(Tarnwick::GameMode::Normal);
        gameUI->HideAnswerBox(Tarnwick::GameMode::Normal);
    }
    AnalyticsManager::I().OnLevelStart(level);
    data.UserData.level = level;
    if (!restart) restoredBoard_ = RestoreKeptBoard();
    if (board) {
        board->SetRules({&data.LevelData, level, false});
        board->InitState();
    }
    LoadPlay();
    GuideHandler(level);
    if (gameUI) gameUI->SetLevelText("level", level);
}

void GameManager::StartDailyChallenge(bool restart, bool hintRestart) {
    DataManager& data = DataManager::I();
    const int day = data.DailyChallengeData.DayOfYear;
    if (!(hooks.readDailyLevel ? hooks.readDailyLevel(day)
                               : data.ReadDailyChallengeLevel(day) == LevelReadResult::Loaded)) {
        // Not another board under this day's name: the player is told and goes on with the levels.
        Engine::Log::Warning("[game] the daily challenge of day {} cannot be played; back to level {}", day,
                             data.UserData.level);
        ShowMessage(hooks, "dc_damaged");
        GameMode = Tarnwick::GameMode::Normal;
        playingMode_ = GameMode;
        StartNormalLevel(data.UserData.level, false);
        return;
    }
    if (board) board->SetRevealLevel(false);
    Revived = false;
    AutoPlay = false;
    UnlockedHint = false;
    if (gameUI) {
        gameUI->SetUI(Tarnwick::GameMode::DailyChallenge);
        gameUI->HideAnswerBox(Tarnwick::GameMode::DailyChallenge);
    }
    MaxMove = data.LevelData.minSteps + 1;
    Engine::Log::Info("{0} {1}", TrueFalse(restart), TrueFalse(hintRestart));
    if (!restart) restoredBoard_ = RestoreKeptBoard();
    if (!hintRestart) AnalyticsManager::I().OnDailyStart(DateText());
    MoveLeft = MaxMove - static_cast<int>(moveStack.size());
    if (board) {
        board->SetRules({&data.LevelData, data.UserData.level, true});
        board->InitState();
    }
    LoadPlay();
    HideGuide();
    SetTools(true);
    if (!restoredBoard_) TimeLeft = (board ? board->PipeCount() : 0) * 10 - 20;
    UpdateDateText();
    UpdateMoveText();
    UpdateTimeText();
}

bool GameManager::RestoreKeptBoard() {
    Handler::SaveHandler& saves = DataManager::I().SaveHandler;
    if (!saves.TakeWonBoard()) return saves.Load();
    // Waits for the frame after the level start, so the end screen opens over a game screen that is
    // up, not in the middle of its showing.
    wonBoardCo = StartRoutine(WinRestoredBoard());
    return true;
}

Engine::Routine GameManager::WinRestoredBoard() {
    do {
        co_await Engine::NextFrame();
    } while (gameUI && !gameUI->IsOnTop());
    wonBoardCo = {};
    if (GameState != GameStatus::Start || AlreadyWon) co_return;
    Engine::Log::Info("[game] the kept board of {} {} is already sorted: the level is won",
                      GameMode == Tarnwick::GameMode::DailyChallenge ? "day" : "level",
                      GameMode == Tarnwick::GameMode::DailyChallenge
                          ? DataManager::I().DailyChallengeData.DayOfYear
                          : DataManager::I().UserData.level);
    LevelWin();
}

void GameManager::KeepOutgoingBoard() {
    // Switching between the numbered levels and the daily challenge would otherwise drop every pour
    // since the last focus loss. A level without a move is its file: nothing worth keeping.
    if (GameState != GameStatus::Start || moveStack.empty() || board == nullptr) return;
    // While this flag is set, CanSaveBoard does not ask whether the game screen is on top, and
    // IsDailyChallenge answers for playingMode_. Without it the old board would be filed under the
    // new mode.
    keepingOutgoing_ = true;
    DataManager::I().SaveHandler.Save();
    keepingOutgoing_ = false;
}

// ---- Restart and revive ----

void GameManager::GameRestart(bool hintRestart) {
    // A lost challenge always starts again: its moves may all have been undone before the time ran out.
    if (moveStack.empty() && !hintRestart && GameState != GameStatus::Lost) return;
    Engine::TweenManager::Instance().KillAll(true);
    DataManager& data = DataManager::I();
    if (!hintRestart) {
        if (GameMode == Tarnwick::GameMode::DailyChallenge) {
            ShowInterstitial(InterAdWhere::daily_restart);
            AnalyticsManager::I().OnDailyRestart(DateText());
        } else {
            ShowInterstitial(InterAdWhere::restart);
            AnalyticsManager::I().OnLevelRestart(data.UserData.level, TimeSystem::I().TimerTime());
        }
    }
    const bool pipeAdded = PipeAdded;
    const bool unlockedHint = UnlockedHint;
    const bool tapArmed = board && board->TapShow();
    StartLevel(true, hintRestart);
    if (pipeAdded && board) {
        play.AddEmptyBottle();
        board->RangePipes();
        PipeAdded = true;
    }
    if (unlockedHint && GameMode == Tarnwick::GameMode::DailyChallenge) {
        UnlockedHint = true;
        if (gameUI) gameUI->UpdateBtn(Prop::ShowAnswer);
    }
    if (tapArmed) {
        board->SetTapShow(false);
        data.UserData.tap += 1;
        if (gameUI) gameUI->UpdateBtn(Prop::Tap);
    }
}

// Continues the lost board instead of starting it again. A loss at 13 of 13 moves goes on with a
// limit of 16 and 3 left. Revived makes the next loss open the lose screen without another offer.
// The countdown was stopped by the loss and is not started here, but StartCountDown accepts a new
// call because CountDownStarted is false again.
void GameManager::GameRevived() {
    AnalyticsManager::I().OnDailyRevive("Yes", DateText());
    Revived = true;
    MaxMove += 3;
    MoveLeft += 3;
    TimeLeft += 30;
    GameState = GameStatus::Start;
    UpdateMoveText();
    UpdateTimeText();
}

// ---- Move stack ----

void GameManager::PushMove(int from, int to, int pourCount, bool tap) {
    moveStack.emplace_back(from, to, pourCount, tap);
    KillToolBlink();
    if (GameMode == Tarnwick::GameMode::DailyChallenge) UpdateMoveText();
}

void GameManager::PopMove() {
    if (!play.PopMove()) return;
    KillToolBlink();
    UpdateMoveText();
}

// ---- The level play ----

namespace {

// Resumes right after the tween pass of the first frame in which no bottle is flying, pouring or
// flying back: the frame in which the last pour's bottle came back.
class BoardAtRest final : public Engine::RoutineAwaiter {
  public:
    explicit BoardAtRest(const GameManager* game) : game_(game) {}
    bool Ready(const Engine::RoutineClock&) override { return !game_->board || game_->board->AtRest(); }
    Engine::RoutinePhase Phase() const override { return Engine::RoutinePhase::AfterTweens; }

  private:
    const GameManager* game_;
};

}  // namespace

void GameManager::LoadPlay() {
    play.daily = GameMode == Tarnwick::GameMode::DailyChallenge;
    play.Load(DataManager::I().LevelData);
    play.Attach(board.get(), this);
    if (board) board->SetPlay(&play, &play.model);
}

void GameManager::PourStarted() {
    StartCountDown();
    KillToolBlink();
    if (GameMode == Tarnwick::GameMode::DailyChallenge) UpdateMoveText();
}

void GameManager::PourBack(bool stuck) {
    AutoPlayNext = true;
    // A solved board's win is on its way; the move limit is not looked at after a winning pour.
    if (play.Solved()) return;
    CheckOutOfMove();
    if (stuck)
        ToolBlink();
    else
        KillToolBlink();
}

void GameManager::Solved() {
    StopRoutine(winCo);
    winCo = StartRoutine(WinAtRest());
}

Engine::Routine GameManager::WinAtRest() {
    // The win is decided with the pour; the end screen waits until the player has seen it land.
    co_await BoardAtRest(this);
    winCo = {};
    LevelWin();
}

// ---- Win ----

void GameManager::LevelWin() {
    // A second win (the developer panel on a won board) would advance the level twice, and a pour
    // landing after a daily loss must not turn the lose screen into a win.
    if (AlreadyWon || GameState == GameStatus::Lost) return;
    GameState = GameStatus::Won;
    AlreadyWon = true;
    StopRoutine(wonBoardCo);
    DataManager& data = DataManager::I();
    if (GameMode == Tarnwick::GameMode::DailyChallenge) {
        if (AutoPlay) {
            StopRoutine(endAutoPlayCo);
            endAutoPlayCo = StartRoutine(DelayedEndAutoPlay());
            return;
        }
        const auto* month = data.DailyChallengeData.ThisMonth;
        AnalyticsManager::I().OnDailyEnd(DateText(), "win", "win", (month ? month->Wins : 0) + 1);
        StopCountDown();
        // Stored as one step before the end screen shows it.
        Flow::WinRecorder::RecordDailyWin(
            !UnlockedHint,
            hooks.selectDayPass ? hooks.selectDayPass : &UI::UIForms::DailyChallengeCalendarUIForm::PassDay,
            dailyPlay);
        data.LastWin.pours = static_cast<int>(moveStack.size());
        data.LastWin.par = ParBook::Daily(data.DailyChallengeData.DayOfYear);
        ShowForm(hooks, "DailyChallengeEndScreenUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea,
                 dailyPlay.AsShowing());
        return;
    }
    const int level = data.UserData.level;
    const int seconds = TimeSystem::I().TimerTime();
    // Asked before the level moves on: it sees the level just won.
    const bool review = CanShowReview();
    // Stored as one step before the rating prompt or the end screen shows it.
    Flow::WinRecorder::RecordLevelWin(level);
    data.LastWin.pours = static_cast<int>(moveStack.size());
    data.LastWin.par = ParBook::Numbered(level);
    AnalyticsManager::I().OnLevelEnd(level, data.ShopData.currentPipeSkin, data.ShopData.currentBackground,
                                     seconds);
    SendMilestone(level);
    // Without the rating prompt's screen the player would be left on a won board: the end screen follows.
    if (!review ||
        !ShowForm(hooks, "ReviewUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea, endPlay.AsShowing()))
        ShowForm(hooks, "EndScreenUIForm", UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea,
                 endPlay.AsShowing());
}

void GameManager::SendMilestone(int level) {
    if (std::find(std::begin(MilestoneLevels), std::end(MilestoneLevels), level) == std::end(MilestoneLevels))
        return;
    GameContext::Analytics().TrackLevelMilestone(level);
}

void GameManager::LevelAddOne() {
    DataManager::I().UserData.level += 1;
}

// Says yes on every multiple of 50 and on the listed levels, until the player has reviewed.
// LevelWin asks before raising the level, so winning level 50 asks with 50.
bool GameManager::CanShowReview() const {
    const Data::UserData& user = DataManager::I().UserData;
    if (user.reviewed) return false;
    if (user.level % 50 == 0) return true;
    return std::find(std::begin(ShowReviewLevel), std::end(ShowReviewLevel), user.level) !=
           std::end(ShowReviewLevel);
}

void GameManager::ShowReview() {
    ShowForm(hooks, "ReviewUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea, endPlay.AsShowing());
}

// ---- Daily challenge limits ----

void GameManager::CheckOutOfMove() {
    // Testing AlreadyWon lets a last allowed pour that solves the board count as a win, even with
    // no moves left.
    if (GameMode != Tarnwick::GameMode::DailyChallenge || AlreadyWon || MoveLeft > 0) return;
    OpenLoseScreen(Tarnwick::LoseReason::move);
}

void GameManager::OnTimeOut() {
    if (GameMode != Tarnwick::GameMode::DailyChallenge || AlreadyWon) return;
    OpenLoseScreen(Tarnwick::LoseReason::time);
}

void GameManager::OpenLoseScreen(Tarnwick::LoseReason reason) {
    // Several pours may land after the last allowed one: the challenge is lost once, with one screen.
    if (GameState == GameStatus::Lost) return;
    StoreEmpty(DataManager::I().SaveHandler.DailyChallengeSave);
    GameState = GameStatus::Lost;
    LoseReason = reason;
    StopCountDown();
    if (!Revived && GameContext::Ads().IsInterLoaded())
        ShowForm(hooks, "DailyChallengeReviveUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea,
                 dailyPlay.AsShowing());
    else
        ShowForm(hooks, "DailyChallengeLoseUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea,
                 dailyPlay.AsShowing());
}

void GameManager::ShowInterstitial(InterAdWhere where) {
    GameContext::Ads().ShowInterstitial(where);
}

void GameManager::StartCountDown() {
    // Safe to repeat: CountDownStarted keeps a second routine from taking seconds twice as fast. A
    // solution replay runs without the clock.
    if (GameMode != Tarnwick::GameMode::DailyChallenge || AutoPlay || CountDownStarted) return;
    CountDownStarted = true;
    countDownCo = StartRoutine(CountDown());
}

void GameManager::StopCountDown() {
    CountDownStarted = false;
    StopRoutine(countDownCo);
}

// Takes a second before the first wait and tests for zero before taking the next. From 2 it shows
// 1 at once and 0 a second later, and the loss comes a second after that, so the zero is seen.
Engine::Routine GameManager::CountDown() {
    while (true) {
        if (TimeLeft <= 0) {
            // This routine ends here; the handle must not name it while the loss stops the countdown.
            countDownCo = {};
            OnTimeOut();
            co_return;
        }
        TimeLeft -= 1;
        if (TimeLeft <= 5) PlaySe(AudioClipEnum::sfx_dc_beep);
        UpdateTimeText();
        co_await Engine::WaitSeconds(1.0);
    }
}

// ---- Tool blink ----

void GameManager::ToolBlink() {
    KillToolBlink();
    if (!gameUI) return;
    // Points to the extra bottle while it has not been added, and to undo once it has.
    Engine::RectTransform* rect = gameUI->PropRect(PipeAdded ? Prop::Undo : Prop::AddPipe);
    if (rect == nullptr) return;
    // The callback below may run after the screen is gone, so it holds a Ref that can be found
    // empty, not the rect itself.
    Engine::Ref<Engine::Object> button(&rect->GetObject());
    blinkSq = Engine::Sequence::Create();
    blinkSq.AppendInterval(kBlinkPause);
    for (int i = 0; i < kBlinkPulses; ++i) {
        blinkSq.Append(Engine::Tweens::Scale(*rect, kBlinkScale, kBlinkHalfPulse));
        blinkSq.Append(Engine::Tweens::Scale(*rect, 1.0f, kBlinkHalfPulse));
    }
    // A kill may come in the middle of a pulse, so the callback puts the button back to full size.
    blinkSq.SetLoops(-1).OnKill([button] {
        if (Engine::Object* object = button.Get()) object->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
    });
}

void GameManager::KillToolBlink() {
    blinkSq.Kill(true);
}

// ---- Solution replay ----

void GameManager::StartDcAutoPlay() {
    AutoPlay = true;
    StopRoutine(autoPlayCo);
    autoPlayCo = StartRoutine(AutoPlayRoutine());
}

Engine::Routine GameManager::AutoPlayRoutine() {
    AutoPlayNext = true;
    // A copy, since the routine spans many frames and the level data may be read again in between.
    const std::vector<int> path = DataManager::I().LevelData.hintPath;
    std::size_t i = 0;
    // Pairs only: an odd last number in a level file has no target to pour into.
    while (i + 1 < path.size()) {
        if (AutoPlayNext) {
            co_await Engine::WaitSeconds(0.2);
            if (board) {
                // The path numbers bottles from 1 and the board from 0: the pair 3, 5 taps bottle
                // 2 and then bottle 4.
                board->TapPipe(path[i] - 1);
                board->TapPipe(path[i + 1] - 1);
            }
            i += 2;
            // Cleared after both taps; the loop then checks once a frame and makes the next pour
            // only when the flag has been set again.
            AutoPlayNext = false;
            co_await Engine::EndOfFrame();
        } else {
            co_await Engine::NextFrame();
        }
    }
}

Engine::Routine GameManager::DelayedEndAutoPlay() {
    co_await Engine::WaitSeconds(1.0);
    // EndDcAutoPlay stops whatever this handle names, so it is emptied first; otherwise the
    // routine would stop itself while still running.
    endAutoPlayCo = {};
    if (gameUI) gameUI->HideAnswerBox(Tarnwick::GameMode::DailyChallenge);
    EndDcAutoPlay();
}

void GameManager::EndDcAutoPlay() {
    StopRoutine(endAutoPlayCo);
    StopRoutine(autoPlayCo);
    // A hint restart goes ahead even with no moves made, shows no ad and sends no restart event.
    // AutoPlay is switched off on the way, in StartDailyChallenge.
    GameRestart(true);
}

// ---- Guide ----

void GameManager::GuideHandler(int level) {
    if (GameMode != Tarnwick::GameMode::Normal || !gameUI) return;
    gameUI->SetHand(std::nullopt);
    switch (level) {
        case 1: {
            // The first step has its line too: lift a bottle; lifting one turns it into guide_1.
            gameUI->SetGuideKey("guide_0");
            if (board) {
                if (auto point = board->FirstPipeEffectPoint()) {
                    glm::vec3 above = *point;
                    above.y += kHandAboveFirstPipe;
                    gameUI->SetHand(above);
                }
            }
            SetTools(false);
            gameUI->SetGuideAlpha(1.0f);
            break;
        }
        case 2:
            SetTools(false);
            gameUI->SetGuideKey("guide_2");
            gameUI->SetGuideAlpha(1.0f);
            break;
        default:
            // Any later level, also one reached by a jump from the tutorial, shows the tools and no line.
            SetTools(true);
            gameUI->SetGuideAlpha(0.0f);
            break;
    }
}

void GameManager::HideGuide() {
    if (!gameUI) return;
    gameUI->SetHand(std::nullopt);
    gameUI->SetGuideAlpha(0.0f);
}

void GameManager::SetTools(bool on) {
    if (gameUI) gameUI->SetTools(on ? 1.0f : 0.0f, on);
}

// ---- Texts ----

void GameManager::UpdateDateText() {
    if (GameMode != Tarnwick::GameMode::DailyChallenge || !gameUI) return;
    const auto& daily = DataManager::I().DailyChallengeData;
    gameUI->SetDateText(LocalizationManager::I().FormatMonthDay(daily.Month, daily.Day));
}

void GameManager::UpdateMoveText() {
    if (GameMode != Tarnwick::GameMode::DailyChallenge) return;
    const int moves = static_cast<int>(moveStack.size());
    // Counted from the limit and the stack, not from MoveLeft. With a limit of 13, the tenth pour
    // leaves 3, which turns the text red and sounds the alarm; at 2 it stays red without the
    // sound.
    const int left = MaxMove - moves;
    if (gameUI)
        gameUI->SetMoveText(fmt::format("{0}: {1} / {2}", Text("move"), moves, MaxMove),
                            left > 3 ? Engine::Colors::White : Engine::Colors::Red);
    if (left == 3) PlaySe(AudioClipEnum::sfx_dc_alarm);
}

void GameManager::UpdateTimeText() {
    if (GameMode != Tarnwick::GameMode::DailyChallenge || !gameUI) return;
    gameUI->SetTimeText(Text("time") + ": " + IntToTimeString(TimeLeft),
                        TimeLeft > 5 ? Engine::Colors::White : Engine::Colors::Red);
}

std::string GameManager::IntToTimeString(int sec) {
    // Negative times show as 0:00; 65 gives 1:05.
    sec = std::max(sec, 0);
    return fmt::format("{0}:{1:02}", sec / 60, sec % 60);
}

std::string GameManager::DateText() const {
    return DataManager::I().DailyChallengeData.SelectDateString();
}

// ---- Play session ----

bool GameManager::TapArmed() const {
    return board && board->TapShow();
}

bool GameManager::CanSaveBoard() const {
    // Only a level in play may be kept: a won or lost one has had its record emptied. The game
    // screen must also be on top, and when no screen was found the UI manager is asked for the top
    // form's type instead.
    if (GameState != GameStatus::Start || !levelStarted_) return false;
    if (keepingOutgoing_) return true;
    if (gameUI) return gameUI->IsOnTop();
    const UI::UIForm* top = UIManager::IsNull() ? nullptr : UIManager::I().CurrentUIForm();
    return top != nullptr && top->TypeName() == "GameUIForm";
}

bool GameManager::IsDailyChallenge() const {
    return (keepingOutgoing_ ? playingMode_ : GameMode) == Tarnwick::GameMode::DailyChallenge;
}

Handler::PlaySnapshot GameManager::Capture() const {
    Handler::PlaySnapshot snapshot;
    if (board) snapshot.ids = play.model.ToLevelIds();
    snapshot.pipeAdded = PipeAdded;
    snapshot.moves.assign(moveStack.rbegin(), moveStack.rend());
    snapshot.maxMove = MaxMove;
    snapshot.timeLeft = TimeLeft;
    snapshot.revived = Revived;
    snapshot.unlockedHint = UnlockedHint;
    return snapshot;
}

void GameManager::RestoreState(const Handler::PlaySnapshot& saved) {
    // The extra bottle exists in both modes, so it is restored before the mode test; limits,
    // revive and hint belong to the daily challenge alone.
    PipeAdded = saved.pipeAdded;
    if (GameMode != Tarnwick::GameMode::DailyChallenge) return;
    MaxMove = saved.maxMove;
    TimeLeft = saved.timeLeft;
    Revived = saved.revived;
    UnlockedHint = saved.unlockedHint;
}

void GameManager::PushMove(const Move& move) {
    // Used for restoring, so it leaves the blink and the move text alone; StartDailyChallenge
    // writes the text once the load is done.
    moveStack.push_back(move);
}

}  // namespace Tarnwick::Manager
