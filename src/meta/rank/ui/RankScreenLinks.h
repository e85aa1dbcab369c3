#pragma once
// RankScreenLinks: the few calls the rank screens make into the level controller, the shop, the ad
// policy and analytics, in one place. Each is set at start-up to the real call; a test puts its own
// in, so the screens can be driven without the whole game behind them.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace Tarnwick::UI::UIForms {

class RankScreenLinks {
  public:
    // Starts the next normal level.
    static inline std::function<void()> startNextLevel;
    // Asks for an interstitial between levels (the pacing rule decides).
    static inline std::function<void()> showGameEndInterstitial;
    // Whether the skin guide should be offered, and showing it.
    static inline std::function<bool()> canShowGuide;
    static inline std::function<void()> showSkinGuide;
    // Adds coins to the balance with flyingCoins coins flying from a world position to the counter.
    static inline std::function<void(int coins, glm::vec3 from, int flyingCoins)> addCoins;
    static inline std::function<bool()> isRewardLoaded;
    static inline std::function<void(std::function<void()>)> showRewardAd;
    static inline std::function<void(const std::string&)> onRewardShow;

    // The real calls for every link still unset.
    static void SetDefaults();
    // Forgets every link (tests).
    static void Clear();
};

}  // namespace Tarnwick::UI::UIForms
