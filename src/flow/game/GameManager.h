#pragma once
// GameManager (Tarnwick::Manager): runs one level at a time, from its start to a win or, in the daily
// challenge, a loss. It reads the level, restores an unfinished board, asks the board to lay the bottles
// out, keeps the move stack for undo, runs the daily challenge's move limit, countdown, revive and
// solution replay, shows the tutorial hand on the first levels, and on a win reports analytics, sends the
// milestone events and opens the next screen. It draws nothing itself: it sets texts and visibility on
// the game screen and opens forms through the form manager. A component singleton; while it lives it is
// the save handler's play session, so the unfinished board and its undo history are kept.
//
// The board and the game screen are reached through two small seams (IPlayBoard, IPlayScreen); the
// game wires the real board manager and game screen into them, tests put fakes there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/AudioClipEnum.h"
#include "context/InterAdWhere.h"
#include "data/handler/IPlaySession.h"
#include "data/play/GameMode.h"
#include "data/play/GameStatus.h"
#include "data/play/LoseReason.h"
#include "data/records/DailyChallengeData.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "flow/game/GameDailyPlay.h"
#include "flow/game/GameEndScreenPlay.h"
#include "flow/game/GameScreenPlay.h"
#include "flow/game/IPlayBoard.h"
#include "flow/game/IPlayScreen.h"
#include "flow/game/LevelPlay.h"
#include "puzzle/state/Move.h"
#include "ui/forms/UIFormTypeEnum.h"
#include "ui/forms/UIRootEnum.h"

namespace Tarnwick::Manager {

class GameManager : public Quillon::Common::MonoSingleton<GameManager>,
                    public Handler::IPlaySession,
                    public Flow::LevelPlay::Owner {
    ENGINE_COMPONENT(GameManager)

  public:
    // The levels whose win offers the rating prompt (besides every 50th).
    static constexpr int ShowReviewLevel[] = {5, 10, 15, 20};
    // The levels whose win sends an attribution milestone; tokens in config "attribution"/"milestones".
    static constexpr int MilestoneLevels[] = {15, 30, 60, 150, 250, 500, 750};

    // Where the controller reaches the rest of the game. Each unset hook goes to the real piece (the
    // board and game screen adapters, the form manager, the level readers); a test fills them on the
    // controller it launched, to watch what happens. Sound, adverts and analytics come through the
    // game's context.
    struct Hooks {
        std::function<std::shared_ptr<Flow::IPlayBoard>()> findBoard;
        std::function<std::shared_ptr<Flow::IPlayScreen>()> findScreen;
        // Answers whether the form is up.
        std::function<bool(const std::string& form, UI::UIFormTypeEnum type, UI::UIRootEnum root)> showForm;
        std::function<void(const std::string& key)> showMessage;
        // The calendar screen's day-won step, answering whether the win counted; unset: the daily
        // record's own PassSelectedDay.
        std::function<Data::DailyChallengeData::WinResult(bool canCrown)> selectDayPass;
        // Reading a level into DataManager::LevelData: the level read (the nearest playable one, 0 for
        // none) and whether the day's challenge could be read. Unset: the data manager's readers.
        std::function<int(int level)> readPlayableLevel;
        std::function<bool(int day)> readDailyLevel;
    };
    Hooks hooks;

    GameManager() = default;
    // A second copy (a template instantiated twice) is destroyed as it wakes; it keeps nothing running.
    GameManager(const GameManager& other);
    ~GameManager() override;

    // The level being played: the board model, the move stack and the daily limits. A tap on a bottle
    // goes to it; moveStack, MaxMove, MoveLeft and TimeLeft below are its own, by their names.
    Flow::LevelPlay play;
    // What the game screen and its props ask of the level being played; handed to the screen.
    Flow::GameScreenPlay screenPlay;
    // What the daily challenge screens ask of it; handed to each one it shows.
    Flow::GameDailyPlay dailyPlay;
    // What the level end screen asks of it; handed to the end screen (or the rating prompt before it).
    Flow::GameEndScreenPlay endPlay;

    // The pours of this level for undo; the back is the last pour.
    std::vector<Move>& moveStack = play.moveStack;
    Tarnwick::GameMode GameMode = Tarnwick::GameMode::Normal;
    // The level's status (not the solver's board): only Start lets the board be saved.
    GameStatus GameState = GameStatus::Start;
    bool PipeAdded = false;
    bool UnlockedHint = false;
    int& MaxMove = play.MaxMove;
    int& MoveLeft = play.MoveLeft;
    int& TimeLeft = play.TimeLeft;
    bool CountDownStarted = false;
    bool AnalyticsDebugMode = false;
    std::string Version;
    bool AlreadyWon = false;
    bool Revived = false;
    bool AutoPlay = false;
    bool AutoPlayNext = false;
    Tarnwick::LoseReason LoseReason = Tarnwick::LoseReason::time;

    // The board and the game screen as the controller sees them (looked up at every level start).
    std::shared_ptr<Flow::IPlayBoard> board;
    std::shared_ptr<Flow::IPlayScreen> gameUI;

    // The stuck-board cue on a prop button; pours and undo kill it with Kill(true) (or KillToolBlink).
    Engine::Sequence blinkSq;
    Engine::RoutineHandle countDownCo;
    Engine::RoutineHandle autoPlayCo;
    Engine::RoutineHandle endAutoPlayCo;
    // A kept board found already sorted at a level start: its win follows once the board is on top.
    Engine::RoutineHandle wonBoardCo;
    // A pour solved the board: the win follows once the bottles are at rest.
    Engine::RoutineHandle winCo;

    // Sets the mode and starts a level in it (not a restart).
    void StartLevel(Tarnwick::GameMode mode);
    // Starts a level in the current mode; restart skips the saved board, hintRestart is the replay's.
    void StartLevel(bool restart, bool hintRestart);
    void StartNormalLevel(int level, bool restart);
    void StartDailyChallenge(bool restart, bool hintRestart);
    // The restart button, the daily lose screen and the solution replay; nothing without a move
    // unless it is the replay's restart.
    void GameRestart(bool hintRestart);
    // A daily challenge revive after its advert: 3 more moves and 30 more seconds.
    void GameRevived();

    // Records a pour as it starts.
    void PushMove(int from, int to, int pourCount, bool tap);
    // Undoes the last pour on the board (the undo button adds 1 to MoveLeft itself).
    void PopMove();

    void LevelWin();
    void LevelAddOne();

    void CheckOutOfMove();
    void StartCountDown();
    void StopCountDown();
    void OnTimeOut();

    // The board is stuck: pulse the undo or add-bottle button until the next pour, undo or level start.
    void ToolBlink();
    // Stops the pulse and puts the button back to its size.
    void KillToolBlink();

    void StartDcAutoPlay();
    void EndDcAutoPlay();

    void GuideHandler(int level);
    void HideGuide();
    void SetTools(bool on);

    void UpdateDateText();
    void UpdateMoveText();
    void UpdateTimeText();
    // "m:ss" (75 gives "1:15", 5 gives "0:05").
    static std::string IntToTimeString(int sec);

    // Asked before the level number advances, so it sees the level just won.
    bool CanShowReview() const;
    void ShowReview();

    // The level's date text ("yyyy-MM-dd" of the chosen calendar day) for analytics.
    std::string DateText() const;

    // IPlaySession: what the save handler keeps and puts back.
    bool CanSaveBoard() const override;
    bool IsDailyChallenge() const override;
    Handler::PlaySnapshot Capture() const override;
    void RestoreState(const Handler::PlaySnapshot& saved) override;
    void PushMove(const Move& move) override;
    bool TapArmed() const override;

    // LevelPlay::Owner: what the level play tells the controller.
    void PourStarted() override;
    void PourBack(bool stuck) override;
    void Solved() override;
    bool Replaying() const override { return AutoPlay; }

  protected:
    void GetAwake() override;
    void OnDestroy() override;

  private:
    Engine::Routine CountDown();
    Engine::Routine AutoPlayRoutine();
    Engine::Routine DelayedEndAutoPlay();
    Engine::Routine WinRestoredBoard();
    // Puts the kept board back (a sorted one starts its win); true when a board came back.
    bool RestoreKeptBoard();
    Engine::Routine WinAtRest();
    // The level play over the board just laid out.
    void LoadPlay();
    void OpenLoseScreen(Tarnwick::LoseReason reason);
    void SendMilestone(int level);
    void ShowInterstitial(InterAdWhere where);
    // Stores the unfinished board of the mode being left for the other one.
    void KeepOutgoingBoard();

    bool restoredBoard_ = false;
    bool levelStarted_ = false;
    bool keepingOutgoing_ = false;
    // The mode the board on screen was started in.
    Tarnwick::GameMode playingMode_ = Tarnwick::GameMode::Normal;
};

}  // namespace Tarnwick::Manager
