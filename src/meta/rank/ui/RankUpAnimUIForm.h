#pragma once
// RankUpAnimUIForm: the screen between a won normal level and the next one. It plays the player's
// climb on the ladder and, once the climb ends, counts down five seconds before continuing by itself;
// Next continues at once. Continuing starts the next level (with an interstitial under the ad pacing
// rule) and then offers last week's reward, or else the skin guide. It leaves with a 0.3 s fade.
#include "engine/tween/Tween.h"
#include "meta/rank/ui/IRankUpPlay.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class RankUpAnim;

class RankUpAnimUIForm : public FadeUIForm {
    ENGINE_COMPONENT(RankUpAnimUIForm)

  public:
    // The back key continues like Next: closing the climb would leave the player on the won board.
    bool OnBackKey() override {
        OnNextClick();
        return true;
    }
    // What the climb asks of the game around it: handed with its showing, kept for later ones.
    IRankUpPlay& Play() { return IRankUpPlay::Handed(Data, play_); }

    static constexpr float kAutoSkipSeconds = 5.0f;
    static constexpr float kFadeOutTime = 0.3f;
    // Screens at least this wide for their height show 4 rows in the climb, taller ones 5.
    static constexpr float kWideAspect = 0.5625f;

    RankUpAnimUIForm() = default;
    RankUpAnimUIForm(const RankUpAnimUIForm& other)
        : FadeUIForm(other),
          btnNext(other.btnNext),
          rankUpAnim(other.rankUpAnim),
          txtAutoSkip(other.txtAutoSkip) {}

    Engine::Button* btnNext = nullptr;
    RankUpAnim* rankUpAnim = nullptr;
    Engine::Text* txtAutoSkip = nullptr;
    Engine::Tween autoSkipTween;

    // The climb ended: show the countdown and continue when it runs out.
    void AutoSkip();
    // Next, or the countdown's end.
    void OnNextClick();
    // Rows of the climb for a screen of this width and height.
    static int RowsFor(float width, float height);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut(bool destroy) override;
    void OnAnimationOutEnd(bool destroy) override;
    void OnDestroy() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
    Engine::Tween fadeOut;
    bool continued = false;

  private:
    IRankUpPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms
