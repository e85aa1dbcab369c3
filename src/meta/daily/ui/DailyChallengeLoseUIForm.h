#pragma once
// DailyChallengeLoseUIForm: the end of a lost daily challenge attempt: restart the same day, or back
// to the calendar. It says why the attempt ended (out of moves or out of time).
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

class DailyChallengeLoseUIForm : public FadeUIForm {
    ENGINE_COMPONENT(DailyChallengeLoseUIForm)

  public:
    // What the screen asks of the game around it: handed with its showing, kept for later ones.
    Daily::IDailyPlay& Play() { return Daily::IDailyPlay::Handed(Data, play_); }

    DailyChallengeLoseUIForm() { fadeTime = 0.2f; }

    Engine::Button* btnRestart = nullptr;
    Engine::Button* btnBack = nullptr;
    LocalizedText* title = nullptr;
    // "Out of moves!" or "Time's up!".
    LocalizedText* txtReason = nullptr;

    void OnRestartClick();
    void OnBackClick();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;

  private:
    // Button icons on the reading side for a right-to-left reader.
    Utility::ReadingOrder readingOrder;
    void Close();

  private:
    Daily::IDailyPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms
