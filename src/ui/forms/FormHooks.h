#pragma once
// FormHooks: the places where the form manager calls into screens and managers that are built on top
// of it (the game screen, the claim-reward, language, rating and calendar screens, the level play
// controller, the shop's backgrounds). Each of those fills its hook at
// start-up; an empty hook falls back to what the game can do without that piece (noted per hook).
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarnwick::UI {

class UIForm;

class FormHooks {
  public:
    using FormAction = std::function<void(UIForm&)>;

    // The picture of background id (shop backgrounds); unset: the asset "Textures_bg_{id}".
    static inline std::function<std::shared_ptr<Engine::Sprite>(int)> getBackgroundSprite;
    // The game screen updates its waving leaves for background id.
    static inline std::function<void(UIForm& gameScreen, int id)> handleWavingLeaves;
    // The level play controller is in the daily challenge; unset: normal mode.
    static inline std::function<bool()> isDailyChallengeMode;

    // Back-key actions of particular screens. Unset: the game screen does nothing (it is never
    // closed); the others close as any form would.
    static inline FormAction gameScreenBack;   // GameUIForm.OnBackClick, in the daily challenge
    static inline FormAction claimRewardBack;  // ClaimRewardUIForm.OnClaimClicked
    static inline FormAction languageBack;     // LanguageUIForm.OnBackClicked
    static inline FormAction reviewBack;       // ReviewUIForm's QuitReview
    static inline FormAction calendarBack;     // DailyChallengeCalendarUIForm.OnBackClick
    static inline FormAction rankUpBack;  // RankUpAnimUIForm.OnNextClick: closing it would strand a won board

    static std::shared_ptr<Engine::Sprite> GetBackgroundSprite(int id);
    static bool IsDailyChallengeMode();
    // Empties every hook (tests).
    static void Reset();
};

}  // namespace Tarnwick::UI
