/*
 * Adds the two button listeners in Awake and runs the face animation from the form's show and hide
 * hooks, with null checks so that a template may leave a part out.
 */
#include "settings/ui/QuitConfirmUIForm.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "platform/device/AppInfo.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void QuitConfirmUIForm::Awake() {
    FadeUIForm::Awake();
    if (btnCancel != nullptr)
        btnCancel->onClick.AddListener([] { Manager::UIManager::I().CloseCurrentForm(); });
    // The app's end delivers a focus loss first, which writes the records.
    if (btnQuit != nullptr) btnQuit->onClick.AddListener([] { Platform::AppInfo::Quit(); });
}

void QuitConfirmUIForm::OnAnimationIn() {
    // Set at each showing, since the language may have changed since the form was made.
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft());
    if (emotionAnime != nullptr) emotionAnime->PlayEmotionAnime();
    FadeUIForm::OnAnimationIn();
}

void QuitConfirmUIForm::OnAnimationOutEnd(bool destroy) {
    if (emotionAnime != nullptr) emotionAnime->StopEmotionAnime();
    FadeUIForm::OnAnimationOutEnd(destroy);
}

// The copy constructor copies the pointers as they are, so without this a clone would drive the
// original's buttons and face.
void QuitConfirmUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnCancel);
    map.Remap(btnQuit);
    map.Remap(emotionAnime);
}

}  // namespace Tarnwick::UI::UIForms
