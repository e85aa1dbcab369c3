/*
 * Connects the settings buttons to their actions and keeps the off marks in step with the stored
 * settings. Awake adds the listeners: three open further forms, three wait before going outside
 * the app, and four flip a flag in DataManager's SettingsData. The form keeps no copy of those
 * flags, so Refresh reads them again on waking and before each showing.
 */
#include "settings/ui/SettingsUIForm.h"

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/device/AppInfo.h"
#include "platform/device/WebPage.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/AndroidUtils.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/ui/AppLinks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {
using Manager::UIManager;

// A button missing from the template is skipped, so the form still works without it.
void OnClick(Engine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->onClick.AddListener(std::move(action));
}
}  // namespace

void SettingsUIForm::Awake() {
    FadeUIForm::Awake();
    OnClick(btnBack, [] { UIManager::I().CloseCurrentForm(); });
    OnClick(btnShop, [] {
        Manager::AnalyticsManager::I().OnClickShop();
        UIManager::I().ShowUIForm("ShopUIForm", UIFormTypeEnum::Default, UIRootEnum::SafeArea);
    });
    OnClick(btnLanguage,
            [] { UIManager::I().ShowUIForm("LanguageUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea); });
    OnClick(btnQuit, [] {
        UIManager::I().ShowUIForm("QuitConfirmUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
    });
    OnClick(btnMail, [] {
        // The delayed action captures nothing, so it does not depend on this form still existing
        // when the wait ends.
        UIManager::I().DelayToDo(kOutsideDelay, [] {
            Utility::AndroidUtils::FeedBack(Utility::AppLinks::FeedbackMail(), "Feedback - Drovak", "");
        });
    });
    OnClick(btnPrivacyPolicy, [] {
        UIManager::I().DelayToDo(kOutsideDelay,
                                 [] { Platform::WebPage::Open(Utility::AppLinks::PrivacyPolicyUrl()); });
    });
    OnClick(btnShare, [] {
        UIManager::I().DelayToDo(kOutsideDelay, [] { Utility::AndroidUtils::NativeShare(ShareText()); });
    });
    // These four capture this, so the listeners must not outlive the form.
    OnClick(btnSound, [this] { OnSoundClick(); });
    OnClick(btnVibration, [this] { OnVibrationClick(); });
    OnClick(btnColorSymbols, [this] { OnColorSymbolsClick(); });
    OnClick(btnDeadEndWarning, [this] { OnDeadEndWarningClick(); });
    Refresh();
}

void SettingsUIForm::OnAnimationIn() {
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft(),
                        {GetObject().Find("Panel/Language/Chevron")});
    // The shop or a language change may have happened since the last showing.
    Refresh();
    // Comes last so that the direction and the marks are already right when the animation starts.
    FadeUIForm::OnAnimationIn();
}

void SettingsUIForm::Refresh() {
    if (txtVersion != nullptr) {
        // The level play controller shows the same string (its Version is read from here when it wakes).
        txtVersion->SetText("v" + Platform::AppInfo::Version());
    }
    const Data::SettingsData& settings = Manager::DataManager::I().SettingsData;
    ShowOffMark(btnSound, settings.sound);
    ShowOffMark(btnVibration, settings.vibration);
    ShowOffMark(btnColorSymbols, settings.colorSymbols);
    ShowOffMark(btnDeadEndWarning, settings.deadEndWarning);
}

void SettingsUIForm::OnSoundClick() {
    // The reference points into the shared settings, so the flip changes the stored value at once;
    // with a copy, just the mark would change. The other three handlers work the same way.
    bool& sound = Manager::DataManager::I().SettingsData.sound;
    sound = !sound;
    ShowOffMark(btnSound, sound);
}

void SettingsUIForm::OnVibrationClick() {
    bool& vibration = Manager::DataManager::I().SettingsData.vibration;
    vibration = !vibration;
    ShowOffMark(btnVibration, vibration);
}

void SettingsUIForm::OnColorSymbolsClick() {
    bool& symbols = Manager::DataManager::I().SettingsData.colorSymbols;
    symbols = !symbols;
    ShowOffMark(btnColorSymbols, symbols);
}

void SettingsUIForm::OnDeadEndWarningClick() {
    bool& warning = Manager::DataManager::I().SettingsData.deadEndWarning;
    warning = !warning;
    ShowOffMark(btnDeadEndWarning, warning);
}

// Called when the share delay ends, so the line is in the language current at that moment.
std::string SettingsUIForm::ShareText() {
    return Manager::LocalizationManager::I().GetText("sharetext") + " " + Utility::AppLinks::StorePage();
}

// The mark is the opposite of the setting: with sound true, child 0 becomes inactive, with false
// it becomes active. A button without children is left alone, as it has no first child to reach.
void SettingsUIForm::ShowOffMark(Engine::Button* button, bool on) {
    if (button == nullptr || button->GetObject().ChildCount() == 0) return;
    button->GetObject().Child(0)->SetActive(!on);
}

// A new pointer field needs a line here as well as in the copy constructor: without this one a
// clone keeps the original's part, without the other it has none.
void SettingsUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnBack);
    map.Remap(btnShop);
    map.Remap(btnMail);
    map.Remap(btnLanguage);
    map.Remap(btnShare);
    map.Remap(btnPrivacyPolicy);
    map.Remap(btnQuit);
    map.Remap(btnSound);
    map.Remap(btnVibration);
    map.Remap(btnColorSymbols);
    map.Remap(btnDeadEndWarning);
    map.Remap(txtVersion);
}

}  // namespace Tarnwick::UI::UIForms
