#pragma once
// BoardLinks: the calls the board makes outside itself: the level play controller (moves, win, the
// move limit, the stuck cue), the game screen (tutorial hand, guide text, tap button), the player's
// level and skin, sound, vibration and analytics. Each is a replaceable function so tests can drive a
// board without the rest of the game; Reset() points the board's own links at the real managers and
// leaves the level controller's harmless, for start-up to wire (LaunchHooks::WireBoard).
#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "settings/audio/AudioClipEnum.h"

struct LevelData;

namespace Tarnwick::Board {

struct BoardLinks {
    // Level play controller.
    static inline std::function<const LevelData&()> levelData;
    static inline std::function<bool()> isDailyChallenge;
    static inline std::function<int()> moveCount;
    static inline std::function<int()> maxMove;
    static inline std::function<bool()> autoPlay;
    static inline std::function<void()> setAutoPlayNext;
    static inline std::function<void(int)> addMoveLeft;
    static inline std::function<bool()> alreadyWon;
    static inline std::function<void(int, int, int, bool)> pushMove;
    static inline std::function<void()> startCountDown;
    static inline std::function<void()> levelWin;
    static inline std::function<void()> checkOutOfMove;
    static inline std::function<void()> toolBlink;
    static inline std::function<void()> killToolBlink;

    // Game screen.
    static inline std::function<void(std::optional<glm::vec3>)> setHand;  // nothing hides it
    static inline std::function<void(float)> setGuideAlpha;
    static inline std::function<void(const char*)> setGuideKey;  // the tutorial line's text key
    static inline std::function<void()> updateTapButton;

    // Player, skins, feedback.
    static inline std::function<int()> userLevel;
    static inline std::function<int()> currentSkin;
    static inline std::function<void(Utility::AudioClipEnum)> playSe;
    static inline std::function<void(long)> vibrate;
    static inline std::function<void(int)> onChangeBottle;

    static void Reset();
    // Every link harmless (no controller, no screen): for tests that stand the board alone.
    static void Detach();
};

}  // namespace Tarnwick::Board
