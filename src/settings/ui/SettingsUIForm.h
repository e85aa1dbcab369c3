#pragma once
// SettingsUIForm: the settings pop-up over the game screen: sound, vibration, colour symbols and the
// dead-end warning on/off (each switch's first child is its "off" mark), the shop, the language list,
// feedback mail, the privacy policy, sharing the app, quitting, and the app's version. The outside actions
// wait 0.15 s with taps blocked, so a second tap cannot open the mail composer or the browser twice.
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class SettingsUIForm : public FadeUIForm {
    ENGINE_COMPONENT(SettingsUIForm)

  public:
    SettingsUIForm() = default;
    SettingsUIForm(const SettingsUIForm& other)
        : FadeUIForm(other),
          btnBack(other.btnBack),
          btnShop(other.btnShop),
          btnMail(other.btnMail),
          btnLanguage(other.btnLanguage),
          btnShare(other.btnShare),
          btnPrivacyPolicy(other.btnPrivacyPolicy),
          btnQuit(other.btnQuit),
          btnSound(other.btnSound),
          btnVibration(other.btnVibration),
          btnColorSymbols(other.btnColorSymbols),
          btnDeadEndWarning(other.btnDeadEndWarning),
          txtVersion(other.txtVersion) {}

    static constexpr float kOutsideDelay = 0.15f;

    // Set in the template.
    Engine::Button* btnBack = nullptr;
    Engine::Button* btnShop = nullptr;
    Engine::Button* btnMail = nullptr;
    Engine::Button* btnLanguage = nullptr;
    Engine::Button* btnShare = nullptr;
    Engine::Button* btnPrivacyPolicy = nullptr;
    Engine::Button* btnQuit = nullptr;
    Engine::Button* btnSound = nullptr;
    Engine::Button* btnVibration = nullptr;
    Engine::Button* btnColorSymbols = nullptr;
    Engine::Button* btnDeadEndWarning = nullptr;
    Engine::Text* txtVersion = nullptr;

    void OnSoundClick();
    void OnVibrationClick();
    void OnColorSymbolsClick();
    void OnDeadEndWarningClick();
    // The text shared: the "sharetext" line, a space and the app's store page.
    static std::string ShareText();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    // The template reads left to right; a right-to-left language mirrors the screen.
    Utility::ReadingOrder readingOrder;

    void Awake() override;
    void OnAnimationIn() override;

  private:
    // Shows a button's "off" mark (its first child) exactly while its setting is off.
    static void ShowOffMark(Engine::Button* button, bool on);
    void Refresh();
};

}  // namespace Tarnwick::UI::UIForms
