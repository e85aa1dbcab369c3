#pragma once
// GameScreenLinks: the calls the game screen and the prop buttons make into the level play controller,
// the board manager and the shop. Each is a replaceable function so tests can stand a small fake in for
// the board; Reset() points the board's and the shop's links at the real managers and leaves the level
// controller's harmless, for start-up to wire (LaunchHooks::WireGameScreen).
#include <functional>
#include <memory>
#include <vector>

#include "puzzle/hint/HintPipe.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::UI::UIForms {

struct GameScreenLinks {
    // Level play controller.
    static inline std::function<void(bool, bool)> startLevel;  // StartLevel(restart, hintRestart)
    static inline std::function<void(bool)> gameRestart;       // GameRestart(forReplay)
    static inline std::function<void()> startDcAutoPlay;
    static inline std::function<void()> endDcAutoPlay;
    static inline std::function<bool()> isDailyChallenge;  // GameMode == DailyChallenge
    static inline std::function<void()> stopCountDown;     // CountDownStarted := false, routine stopped
    static inline std::function<bool()> moveStackEmpty;
    static inline std::function<void()> popMove;
    static inline std::function<void(int)> addMoveLeft;
    static inline std::function<bool()> pipeAdded;
    static inline std::function<void(bool)> setPipeAdded;
    static inline std::function<bool()> unlockedHint;
    static inline std::function<void(bool)> setUnlockedHint;
    static inline std::function<void(bool)> killBlink;  // kill the tool blink, complete or not

    // Board manager and bottles.
    static inline std::function<int()> pouringPipeCount;
    static inline std::function<bool()> checkCanUseTool;
    static inline std::function<void()> tryCancelSelectedPipe;
    static inline std::function<void()> addNewEmptyPipe;
    static inline std::function<void()> rangePipes;
    static inline std::function<bool()> tapShow;
    static inline std::function<void(bool)> setTapShow;
    static inline std::function<bool()> revealLevel;
    static inline std::function<void(bool)> handleRevealLevel;
    static inline std::function<void()> hideCanPourHints;
    static inline std::function<std::vector<Hint::HintPipe>()> hintPipes;  // the board, bottle by bottle
    static inline std::function<void(int)> tapPipe;                        // OnPointerDown on bottle i
    static inline std::function<void()> setPipeStandard;                   // with the current skin
    static inline std::function<void()> updateAllWater;

    // Shop.
    static inline std::function<int()> currentBackground;
    static inline std::function<std::shared_ptr<Engine::Sprite>(int)> backgroundSprite;

    // The board's and the shop's links to the real managers, the controller's harmless.
    static void Reset();
};

}  // namespace Tarnwick::UI::UIForms
