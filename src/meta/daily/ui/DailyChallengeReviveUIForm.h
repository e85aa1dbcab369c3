#pragma once
// DailyChallengeReviveUIForm: a lost daily challenge's second chance: 3 more moves and 30 more seconds
// for a rewarded advert, or no, which leads to the lose pop-up.
#include "meta/daily/ui/IDailyPlay.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
}
namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIForms {

class DailyChallengeReviveUIForm : public FadeUIForm {
    ENGINE_COMPONENT(DailyChallengeReviveUIForm)

  public:
    // What the screen asks of the game around it: handed with its showing, kept for later ones.
    Daily::IDailyPlay& Play() { return Daily::IDailyPlay::Handed(Data, play_); }

    static constexpr float kAdFreeAfterRevive = 30.0f;

    DailyChallengeReviveUIForm() { fadeTime = 0.2f; }

    Engine::Button* btnNo = nullptr;
    Engine::Button* btnYes = nullptr;
    LocalizedText* title = nullptr;
    LocalizedText* subtitle = nullptr;

    void OnYesClick();
    void OnNoClick();
    // The revive advert was watched to the end.
    void OnReviveRewarded();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;

  private:
    void Close();
    // Button icons on the reading side for a right-to-left reader.
    Utility::ReadingOrder readingOrder;
    // A reward that comes after No (or a second one) revives nothing.
    bool waitingReward_ = false;

  private:
    Daily::IDailyPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms
