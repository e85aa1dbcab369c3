#pragma once
// RankRewardUIForm: pays last week's ladder reward. Next takes the coins; Double takes twice as many
// after a rewarded advert. The waiting reward is cleared and stored before any coin is added, so the
// pop-up can never pay the same week twice.
#include "engine/tween/Tween.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class RankRewardUIForm : public FadeUIForm {
    ENGINE_COMPONENT(RankRewardUIForm)

  public:
    static constexpr int kFlyingCoins = 25;
    static constexpr float kDoubleDelay = 0.15f;

    RankRewardUIForm() = default;
    RankRewardUIForm(const RankRewardUIForm& other)
        : FadeUIForm(other),
          btnDouble(other.btnDouble),
          btnNext(other.btnNext),
          txtRank(other.txtRank),
          txtRwd(other.txtRwd) {}

    Engine::Button* btnDouble = nullptr;
    Engine::Button* btnNext = nullptr;
    Engine::Text* txtRank = nullptr;
    Engine::Text* txtRwd = nullptr;
    int coin = 0;
    int rank = 0;
    Engine::Tween coinTween;

    void OnNextClick();
    void OnDoubleClick();
    // Clears the waiting reward (stored at once), then pays coin, or twice coin when doubled, and
    // closes. Nothing is paid when no reward waits any more.
    void GetRwds(bool isDouble);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnAnimationInEnd() override;

  private:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;
    void CloseIfCurrent();
};

}  // namespace Tarnwick::UI::UIForms
