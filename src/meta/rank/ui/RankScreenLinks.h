#pragma once
// RankScreenLinks: the calls the rank screens make into the level controller, the shop, the ad policy
// and analytics, in one place. Each goes to the real manager unless a test has put its own function
// in the matching field, so the screens can be driven without the whole game behind them.
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::UI::UIForms {

class RankScreenLinks {
  public:
    // Overrides; empty means the real call.
    static inline std::function<void()> startNextLevel;
    static inline std::function<void()> showGameEndInterstitial;
    static inline std::function<bool()> canShowGuide;
    static inline std::function<bool()> isRewardLoaded;
    static inline std::function<void(std::function<void()>)> showRewardAd;
    static inline std::function<void(const std::string&)> onRewardShow;

    // The next normal level (GameManager.StartLevel(false, false), wired by start-up).
    static void StartNextLevel();
    // An interstitial between levels; the ad pacing rule decides whether one shows.
    static void ShowGameEndInterstitial();
    // Whether the skin guide should be offered now.
    static bool CanShowGuide();
    static bool IsRewardLoaded();
    // Plays a rewarded advert; onReward runs only when it was watched to the end.
    static void ShowRewardAd(std::function<void()> onReward);
    static void OnRewardShow(const std::string& where);
    // The current language's text for key, its {0}, {1} ... filled with args.
    static std::string Text(const std::string& key, const std::vector<std::string>& args = {});
    // The same, with fallback in place of a text the table lacks (an older table keeps working).
    static std::string TextOr(const std::string& key, const std::string& fallback,
                              const std::vector<std::string>& args = {});
    // Forgets every override (tests).
    static void Clear();
};

}  // namespace Tarnwick::UI::UIForms
