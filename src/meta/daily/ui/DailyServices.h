#pragma once
// DailyServices: the daily challenge screens' calls into the level controller, adverts, analytics, the
// shop, the board and the form manager, in one place and behind settable functions, so the screens'
// tests run without those managers. Each function left unset goes to the real piece; the level
// controller's and the board's are wired by start-up (LaunchHooks), and do nothing until then.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "context/InterAdWhere.h"
#include "data/play/GameMode.h"
#include "data/play/LoseReason.h"

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarnwick::Daily {

class DailyServices {
  public:
    // Level controller (GameManager).
    static inline std::function<Tarnwick::GameMode()> gameMode;
    static inline std::function<void(Tarnwick::GameMode mode)> startLevel;
    static inline std::function<void()> gameRevived;
    static inline std::function<void(bool hintRestart)> gameRestart;
    static inline std::function<Tarnwick::LoseReason()> loseReason;
    // Adverts (ADManager).
    static inline std::function<bool()> isRewardLoaded;
    static inline std::function<void(std::function<void()> onReward)> showRewardAd;
    static inline std::function<void(Manager::InterAdWhere where)> showInterstitial;
    static inline std::function<void(float seconds)> setAdFreeCountDown;
    // Analytics: the event's name as the analytics front calls it, and its parameters in order.
    static inline std::function<void(const std::string& event, const std::vector<std::string>& args)> track;
    // Shop and board.
    static inline std::function<int()> getRandomLockedPipeSkin;
    static inline std::function<int()> getRandomLockedBackground;
    static inline std::function<void(int id)> unlockPipeSkin;
    static inline std::function<void(int id)> unlockBackground;
    static inline std::function<void(int id)> setPipeStandard;
    static inline std::function<void(int id)> changeBackground;
    static inline std::function<std::shared_ptr<Engine::Sprite>(int id)> getPipeCoverSprite;
    static inline std::function<std::shared_ptr<Engine::Sprite>(int id)> getBackgroundSprite;
    static inline std::function<bool()> canShowGuide;
    // The new-interface experiment (its bronze reward is one extra bottle prop a level).
    static inline std::function<bool()> newInterface;
    static inline std::function<void(int count, glm::vec3 fromPos, Engine::RectTransform* to)> generateCoins;
    // The message box (PopMsgHandler.ShowMsgKey).
    static inline std::function<void(const std::string& key)> showMessage;

    static Tarnwick::GameMode GameMode();
    static void StartLevel(Tarnwick::GameMode mode);
    static void GameRevived();
    static void GameRestart(bool hintRestart);
    static Tarnwick::LoseReason LoseReason();
    static bool IsRewardLoaded();
    static void ShowRewardAd(std::function<void()> onReward);
    static void ShowInterstitial(Manager::InterAdWhere where);
    static void SetAdFreeCountDown(float seconds);
    // OnRewardShow, OnGetDailyTrophy, OnClickTrophies, OnDailyRevive, OnDailyEnd.
    static void Track(const std::string& event, const std::vector<std::string>& args);
    static int GetRandomLockedPipeSkin();
    static int GetRandomLockedBackground();
    static void UnlockPipeSkin(int id);
    static void UnlockBackground(int id);
    static void SetPipeStandard(int id);
    static void ChangeBackground(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeCoverSprite(int id);
    static std::shared_ptr<Engine::Sprite> GetBackgroundSprite(int id);
    static bool CanShowGuide();
    static bool NewInterface();
    static void GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to);
    // Shows a translated message in the message box ("hint_noad").
    static void ShowMessage(const std::string& key);
    // Empties every function (tests).
    static void Reset();
};

}  // namespace Tarnwick::Daily
