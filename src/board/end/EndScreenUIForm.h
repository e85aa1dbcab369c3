#pragma once
// EndScreenUIForm: the pop-up that celebrates a won numbered level. The win's 25 coins and gift step
// were paid and stored before it opened (DataManager::LastWin); each showing counts the coins in,
// fills the gift bar from where it stood to where the win took it, and offers either Next
// (on to the rank climb) or, once the bar is full, opening the gift for a rewarded advert: a new
// bottle skin, five undos or two extra bottles. Fireworks, a victory sound and a turning halo go
// with it. The form stays alive between wins.
#include "board/end/EndScreenRewardEnum.h"
#include "board/end/IEndScreenPlay.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace Engine

namespace Tarnwick {
class LocalizedText;
namespace EndSreen {
class GiftCtrl;
}
}  // namespace Tarnwick

namespace Tarnwick::UI::UIForms {

class EndScreenUIForm : public FadeUIForm {
    ENGINE_COMPONENT(EndScreenUIForm)

  public:
    // What the screen asks of the game around it: handed with its showing, kept for later ones.
    EndSreen::IEndScreenPlay& Play() const { return EndSreen::IEndScreenPlay::Handed(Data, play_); }

    static constexpr int kCoinsPerWin = 25;

    EndScreenUIForm() { fadeTime = 0.2f; }
    // A copy keeps its template references (remapped) and nothing of a showing.
    EndScreenUIForm(const EndScreenUIForm& other);

    // Set in the template.
    Engine::CanvasGroup* cgCase1 = nullptr;  // btnNext1, while the gift is not full
    Engine::CanvasGroup* cgCase2 = nullptr;  // btnCollect2 and btnNext2, once it is full
    Engine::Button* btnNext1 = nullptr;
    Engine::Button* btnCollect2 = nullptr;
    Engine::Button* btnNext2 = nullptr;
    Engine::Text* txtPercentage = nullptr;
    Engine::Text* txtCoins = nullptr;
    Engine::Object* coins = nullptr;  // the earned-coins group
    EndSreen::GiftCtrl* giftCtrl = nullptr;
    Engine::Object* halo = nullptr;
    Engine::CanvasGroup* cgGiftClose = nullptr;
    Engine::Animator* giftOpen = nullptr;  // on the open gift; its "GiftOpen" state opens it
    Engine::Object* cgRewards = nullptr;   // the reward group
    Engine::CanvasGroup* rewardNewPipeSkin = nullptr;
    Engine::CanvasGroup* rewardUndoX5 = nullptr;
    Engine::CanvasGroup* rewardAddPipeX2 = nullptr;
    Engine::Image* imgRwdNewPipeSkin = nullptr;  // the skin picture inside rewardNewPipeSkin
    Engine::AnimationCurve collectPopCurve;
    Engine::Text* coinBarText = nullptr;
    Engine::Object* coinBar = nullptr;
    Engine::Object* coinBarCoin = nullptr;
    Engine::Canvas* darkCanvas = nullptr;
    // The form's own canvas, taken when it is created.
    Engine::Canvas* canvas = nullptr;
    // The label of btnNext1 ("next", or "claim" once the gift was opened).
    LocalizedText* txtNext = nullptr;

    // Run time.
    int coinsToAdd = 0;
    // The gift bar before and after the win being shown.
    float prevPercent = 0.0f;
    float currentPercent = 0.0f;
    bool giftFull = false;
    EndScreenRewardEnum reward = EndScreenRewardEnum::NoRewards;
    // What the full gift holds, drawn when the bar fills so the open box shows it before Collect; kept
    // while the player passes on it (a skin bought meanwhile gets it drawn again).
    EndScreenRewardEnum giftReward = EndScreenRewardEnum::NoRewards;
    int giftSkin = -1;
    Engine::Tween haloTween;
    Engine::Tween collectPopTween;
    // The opening timeline of the current showing.
    Engine::Sequence showSq;

    // Next (btnNext1 and btnNext2): passes on a full gift, then on to the rank climb.
    void OnNextClicked();
    // Collect (btnCollect2): a rewarded advert after a short pause, or the "no advert" message.
    void OnCollectClicked();
    // The advert's reward: empties the bar, opens the gift and grants what it holds.
    void OnGiftAdRewarded();
    // Shows the button group that fits the bar.
    void HandleButtonCase();
    // Draws the gift's reward and grants it.
    void HandleRewards();
    // Draws what the gift holds (giftReward) and dresses its picture; grants nothing.
    void DrawGiftReward();
    // The drawn reward can still be given (a skin not owned by now).
    bool GiftRewardStillGood() const;
    // Grants giftReward: it becomes `reward`, and the gift is empty again.
    void GrantGiftReward();
    // The one-second counter of coinBarText from one balance to another; it ends on the balance.
    Engine::Tween CountCoins(int from, int to);
    // "37%": the whole percent of a bar value.
    static std::string PercentText(float value);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnDisable() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
    void ResetView();
    void PlayTimeline();
    void ShowReward(EndScreenRewardEnum which);
    void StopFireworks();
    // The reward rises out of the opened box, small, and hovers there until it is collected.
    void InsertGiftPreview();

    // The reward group's place in the template (the claim brings the card back there).
    glm::vec3 rewardsHome{0.0f};
    Engine::Tween previewTween;

    // This showing's fireworks still run (a screen closed without Next must not leave them going).
    bool fireworksOn = false;

  private:
    mutable EndSreen::IEndScreenPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms
