#pragma once
// BoardLinks: the calls the bottles make outside the board: the level being laid out and the replay's
// slower return (the level play controller), the game screen (tutorial hand, guide text, tap button),
// the player's level and skin, sound, vibration and analytics. Taps and finished pours go to the level
// play object instead (IBoardPlay), which owns the puzzle. Each is a replaceable function so tests can drive
// a board without the rest of the game; Reset() points the board's own links at the real managers and leaves
// the level controller's harmless, for start-up to wire (LaunchHooks::WireBoard).
#include <functional>
#include <glm/vec3.hpp>
#include <optional>

#include "context/AudioClipEnum.h"

struct LevelData;

namespace Tarnwick::Board {

struct BoardLinks {
    // Level play controller: what the bottles show, and how fast.
    static inline std::function<const LevelData&()> levelData;
    static inline std::function<bool()> isDailyChallenge;
    static inline std::function<bool()> autoPlay;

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
