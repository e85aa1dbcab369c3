/*
 * Connects the keys used in templates to the C++ fields of the settings components. Register hands
 * over one reader per class; a reader looks up references by key, stores them through callbacks,
 * and reads plain values directly. The forms go through RegisterForm and the rest through
 * ComponentRegistry::Register, with two small templates at the top for the repeated parts.
 */
#include "settings/ui/SettingsUIComponentReaders.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "settings/ui/LanguageItem.h"
#include "settings/ui/LanguageSvCtrl.h"
#include "settings/ui/LanguageUIForm.h"
#include "settings/ui/QuitConfirmUIForm.h"
#include "settings/ui/SettingsUIForm.h"
#include "settings/ui/SliderCtrl.h"
#include "settings/ui/SoundSliderCtrl.h"
#include "settings/ui/VibrationSliderCtrl.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick {

namespace {
using Engine::ComponentRegistry;
using Engine::TemplateProps;
using namespace Tarnwick::UI::UIForms;

// Serves any component type despite its name: T is deduced from the field, so txtVersion looks up
// a Text and svCtrl a LanguageSvCtrl. The callback writes to the field itself, so the component
// must stay at its address until it has run.
template <class T>
void ButtonRef(TemplateProps& p, std::string_view key, T*& out) {
    p.ComponentRef<T>(key, [&out](T* c) { out = c; });
}

// One reader fits all three switches because the fields it fills are declared in their shared
// base, SliderCtrl.
template <class S>
void RegisterSlider() {
    ComponentRegistry::Register<S>([](S& s, TemplateProps& p) {
        ButtonRef(p, "Green", s.Green);
        p.ObjectRef("Switch", [c = &s](Engine::Object* o) { c->Switch = o; });
        ButtonRef(p, "Text", s.Text);
        ButtonRef(p, "button", s.button);
        s.IsOn = p.Bool("IsOn", s.IsOn);
    });
}
}  // namespace

void SettingsUIComponentReaders::Register() {
    UI::FormComponentReaders::RegisterForm<SettingsUIForm>([](SettingsUIForm& f, TemplateProps& p) {
        ButtonRef(p, "btnBack", f.btnBack);
        ButtonRef(p, "btnShop", f.btnShop);
        ButtonRef(p, "btnMail", f.btnMail);
        ButtonRef(p, "btnLanguage", f.btnLanguage);
        ButtonRef(p, "btnShare", f.btnShare);
        ButtonRef(p, "btnPrivacyPolicy", f.btnPrivacyPolicy);
        ButtonRef(p, "btnQuit", f.btnQuit);
        ButtonRef(p, "btnSound", f.btnSound);
        ButtonRef(p, "btnVibration", f.btnVibration);
        ButtonRef(p, "btnColorSymbols", f.btnColorSymbols);
        ButtonRef(p, "btnDeadEndWarning", f.btnDeadEndWarning);
        ButtonRef(p, "txtVersion", f.txtVersion);
    });
    UI::FormComponentReaders::RegisterForm<QuitConfirmUIForm>([](QuitConfirmUIForm& f, TemplateProps& p) {
        ButtonRef(p, "btnCancel", f.btnCancel);
        ButtonRef(p, "btnQuit", f.btnQuit);
        ButtonRef(p, "emotionAnime", f.emotionAnime);
    });
    UI::FormComponentReaders::RegisterForm<LanguageUIForm>([](LanguageUIForm& f, TemplateProps& p) {
        ButtonRef(p, "btnBack", f.btnBack);
        ButtonRef(p, "svCtrl", f.svCtrl);
    });
    ComponentRegistry::Register<LanguageSvCtrl>([](LanguageSvCtrl& s, TemplateProps& p) {
        // itemTemplate and content are inherited from SvCtrlBase. The three numbers below pass
        // their present value as the fallback, so a template without "columns" keeps 2.
        p.ObjectRef("itemTemplate", [c = &s](Engine::Object* o) { c->itemTemplate = o; });
        p.ObjectRef("content", [c = &s](Engine::Object* o) { c->content = o; });
        s.contentHeight = p.Float("contentHeight", s.contentHeight);
        s.columns = p.Int("columns", s.columns);
        s.columnWidth = p.Float("columnWidth", s.columnWidth);
    });
    ComponentRegistry::Register<LanguageItem>([](LanguageItem& item, TemplateProps& p) {
        ButtonRef(p, "img", item.img);
        p.ObjectRef("selected", [c = &item](Engine::Object* o) { c->selected = o; });
        ButtonRef(p, "btn", item.btn);
        ButtonRef(p, "txt", item.txt);
        p.ObjectRef("check", [c = &item](Engine::Object* o) { c->check = o; });
    });
    // The first SliderCtrl is the namespace, the second the class.
    RegisterSlider<SliderCtrl::SliderCtrl>();
    RegisterSlider<SliderCtrl::SoundSliderCtrl>();
    RegisterSlider<SliderCtrl::VibrationSliderCtrl>();
}

}  // namespace Tarnwick
