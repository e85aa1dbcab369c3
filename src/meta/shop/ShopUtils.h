#pragma once
// ShopUtils: the coin-and-catalogue rules of the shop over the saved shop record and the coin balance:
// which skins and backgrounds exist, what they cost, which are owned and current, the random pick of a
// locked item, and the once-a-day counter of the skin guide pop-up. Stateless; the records belong to
// the data manager.
namespace Tarnwick::Utility {

class ShopUtils {
  public:
    static constexpr int PipeSkinCount = 8;
    static constexpr int BackgroundCount = 7;
    static constexpr int PipeSkinPrice = 500;
    static constexpr int BackgroundPrice = 1000;

    // The item in use; 0 (logged) when a damaged record names one outside the catalogue.
    static int CurrentPipeSkin();
    static int CurrentBackground();
    static bool IsPipeSkinUnlocked(int id);
    static bool IsBackgroundUnlocked(int id);
    static int GetUnlockedSkinCount();
    static int GetUnlockedBackgroundCount();
    // A uniformly random skin (background) not yet owned, or -1 when every one is owned.
    static int GetRandomLockedPipeSkin();
    static int GetRandomLockedBackground();
    // Adds the id to the owned list; an owned or unknown id is ignored. Neither saves nor makes it current.
    static void UnlockPipeSkin(int id);
    static void UnlockBackground(int id);
    // Something of that kind is left to buy and the balance pays for it.
    static bool CanUnlockPipeSkin();
    static bool CanUnlockBackground();
    // The guide may open today and something is affordable.
    static bool CanShowGuide();
    // The guide opened: one fewer today; saves the shop record.
    static void OnGuideShowed();
    // A new day: the guide may open once; saves the shop record.
    static void ResetDaily();
};

}  // namespace Tarnwick::Utility
