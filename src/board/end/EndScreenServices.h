#pragma once
// EndScreenServices: the end screens' calls into the shop, the board, the level controller, adverts and
// analytics, in one place and behind settable functions, so the screens' tests run without those
// managers. Each function left unset goes to the real one noted beside it.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Object;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarnwick::EndSreen {

class EndScreenServices {
  public:
    enum class ShopItemKind { PipeSkin, Background };
    struct ShopItemInfo {
        ShopItemKind kind = ShopItemKind::PipeSkin;
        int id = 0;
    };

    // Flying coins from a world point to a target. Unset: the form manager's coin handler, if any.
    static inline std::function<void(int count, glm::vec3 fromPos, Engine::RectTransform* to)> generateCoins;
    // A random locked skin id, -1 when all are owned. Unset: the shop's rule (ShopUtils).
    static inline std::function<int()> getRandomLockedPipeSkin;
    // Unset: ShopUtils::UnlockPipeSkin.
    static inline std::function<void(int id)> unlockPipeSkin;
    // Whether skin id is owned. Unset: ShopUtils::IsPipeSkinUnlocked.
    static inline std::function<bool(int id)> isPipeSkinUnlocked;
    // Makes skin id the board's template bottle. Unset: the board manager's SetPipeStandard.
    static inline std::function<void(int id)> setPipeStandard;
    // Skin id's cover picture. Unset: PipeUtils::GetPipeCoverSprite.
    static inline std::function<std::shared_ptr<Engine::Sprite>(int id)> getPipeCoverSprite;
    // Which shop item a view shows. Unset: its PipeItem or BackgroundItem component.
    static inline std::function<std::optional<ShopItemInfo>(Engine::Object& view)> describeShopItem;
    // Puts a copied item view in its deselected look. Unset: its item component's OnDeselected.
    static inline std::function<void(Engine::Object& view)> deselectShopItem;
    // Scrolls the shop's list of that kind to id (which selects it). Unset: the shop page's grid.
    static inline std::function<void(ShopItemInfo item)> scrollShopTo;
    // Starts the next level when the rank climb cannot show: the level controller's StartLevel, wired
    // by start-up. Unset: nothing.
    static inline std::function<void()> startNextLevel;
    // Rewarded adverts. Unset: the ad manager's.
    static inline std::function<bool()> isRewardLoaded;
    static inline std::function<void(std::function<void()> onReward)> showRewardAd;
    // Analytics of the gift. Unset: the analytics front's OnFreeGift and OnRewardShow.
    static inline std::function<void(const std::string& result, int level)> reportFreeGift;
    static inline std::function<void(const std::string& where)> reportRewardShow;

    // The calls, each falling back as noted above.
    static void GenerateCoins(int count, glm::vec3 fromPos, Engine::RectTransform* to);
    static int GetRandomLockedPipeSkin();
    static void UnlockPipeSkin(int id);
    static bool IsPipeSkinUnlocked(int id);
    static void SetPipeStandard(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeCoverSprite(int id);
    static std::optional<ShopItemInfo> DescribeShopItem(Engine::Object& view);
    static void DeselectShopItem(Engine::Object& view);
    static void ScrollShopTo(ShopItemInfo item);
    static void StartNextLevel();
    static bool IsRewardLoaded();
    static void ShowRewardAd(std::function<void()> onReward);
    static void ReportFreeGift(const std::string& result, int level);
    static void ReportRewardShow(const std::string& where);
    // Empties every function (tests).
    static void Reset();
};

}  // namespace Tarnwick::EndSreen
