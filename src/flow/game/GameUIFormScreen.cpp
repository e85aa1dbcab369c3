/*
 * Carries the level play controller's calls to whichever game screen form is current. The form is
 * looked up again on every call and not stored, so an adapter keeps working when the form is
 * replaced. When the form or the wanted part is missing, setters do nothing and queries answer
 * false or null. Find is the way in: it also connects the form to the controller's play when that
 * is unset.
 */
#include "flow/game/GameUIFormScreen.h"

#include "board/props/AddPipeBtn.h"
#include "board/props/HintBtn.h"
#include "board/props/ShowAnswerBtn.h"
#include "board/props/TapBtn.h"
#include "board/props/UndoBtn.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/game/GameManager.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Flow {

using UI::UIForms::GameUIForm;
using UI::UIForms::GameUIMode;
namespace Props = UI::UIComponents::PropBtn;

namespace {

// The form's field may itself be null, so callers check the result before using it.
Props::PropBtn* Button(GameUIForm& form, IPlayScreen::Prop prop) {
    switch (prop) {
        case IPlayScreen::Prop::ShowAnswer:
            return form.btnShowAnswer;
        case IPlayScreen::Prop::Undo:
            return form.btnUndo;
        case IPlayScreen::Prop::AddPipe:
            return form.btnAddPipe;
        case IPlayScreen::Prop::Tap:
            return form.btnTap;
        case IPlayScreen::Prop::Hint:
            return form.btnHint;
    }
    // Reached only by a value outside the enum; every listed prop returns above.
    return nullptr;
}

void SetText(Engine::Text* text, const std::string& value, Engine::Color color) {
    if (text == nullptr) return;
    text->SetText(value);
    text->SetColor(color);
}

}  // namespace

std::shared_ptr<IPlayScreen> GameUIFormScreen::Find() {
    if (Form() == nullptr) return nullptr;
    // A game screen made again (after every other form was closed) gets the controller's play too.
    if (Form()->play == nullptr) Form()->play = &Manager::GameManager::I().screenPlay;
    return std::make_shared<GameUIFormScreen>();
}

GameUIForm* GameUIFormScreen::Form() {
    return GameUIForm::Current();
}

// The form is cast to its UIForm base so that both sides of the comparison point at the same type.
bool GameUIFormScreen::IsOnTop() const {
    GameUIForm* form = Form();
    return form != nullptr && !Manager::UIManager::IsNull() &&
           Manager::UIManager::I().CurrentUIForm() == static_cast<UI::UIForm*>(form);
}

void GameUIFormScreen::SetUI(GameMode mode) {
    // The mode is cast by number, so GameMode and GameUIMode must keep equal values for the same
    // mode. HideAnswerBox relies on this too.
    if (GameUIForm* form = Form()) form->SetUI(static_cast<GameUIMode>(mode));
}

void GameUIFormScreen::HideAnswerBox(GameMode mode) {
    if (GameUIForm* form = Form()) form->HideAnswerBox(static_cast<GameUIMode>(mode));
}

void GameUIFormScreen::UpdateBtn(Prop prop) {
    if (GameUIForm* form = Form())
        if (Props::PropBtn* button = Button(*form, prop)) button->UpdateBtn();
}

// The result points into the button's own object and is good only as long as that button lives.
Engine::RectTransform* GameUIFormScreen::PropRect(Prop prop) {
    GameUIForm* form = Form();
    if (form == nullptr) return nullptr;
    Props::PropBtn* button = Button(*form, prop);
    return button != nullptr ? &button->GetObject().Rect() : nullptr;
}

void GameUIFormScreen::SetLevelText(const std::string& key, int level) {
    GameUIForm* form = Form();
    if (form == nullptr || form->txtLevel == nullptr) return;
    // The translated title follows a language change when the text carries its key.
    if (auto* localized = form->txtLevel->GetObject().GetComponent<LocalizedText>()) {
        localized->SetKey(key, {std::to_string(level)});
        return;
    }
    // Without a LocalizedText the title is formatted once, in the language of this moment; level
    // 12 goes in as the single argument "12".
    auto& texts = Manager::LocalizationManager::I();
    form->txtLevel->SetText(
        Manager::LocalizationManager::FormatText(texts.GetText(key), {std::to_string(level)}));
}

void GameUIFormScreen::SetGuideKey(const std::string& key) {
    GameUIForm* form = Form();
    if (form == nullptr || form->txtGuide == nullptr) return;
    // As with the title, the key is handed over when the text can hold one, otherwise the
    // translated words are written directly.
    if (auto* localized = form->txtGuide->GetObject().GetComponent<LocalizedText>()) {
        localized->SetKey(key);
        return;
    }
    form->txtGuide->SetText(Manager::LocalizationManager::I().GetText(key));
}

void GameUIFormScreen::SetGuideAlpha(float alpha) {
    if (GameUIForm* form = Form())
        if (Engine::CanvasGroup* group = form->CgGuideText()) group->SetAlpha(alpha);
}

void GameUIFormScreen::SetHand(std::optional<glm::vec3> worldPosition) {
    GameUIForm* form = Form();
    if (form == nullptr || form->clickAnim == nullptr) return;
    // Moved before it is switched on, so the hand does not appear at its old place first. Hiding
    // leaves the position alone.
    if (worldPosition) form->clickAnim->Rect().SetPosition(*worldPosition);
    form->clickAnim->SetActive(worldPosition.has_value());
}

void GameUIFormScreen::SetTools(float alpha, bool interactable) {
    GameUIForm* form = Form();
    if (form == nullptr || form->cgBtnBottom == nullptr) return;
    // Opacity and touch are set separately: alpha has no influence on the two flags, which follow
    // interactable together.
    form->cgBtnBottom->SetAlpha(alpha);
    form->cgBtnBottom->SetInteractable(interactable);
    form->cgBtnBottom->SetBlocksRaycasts(interactable);
}

// The date keeps the colour it already has. That colour is read before SetText can test for null,
// hence the check here; White is only a filler for a missing text and is not drawn.
void GameUIFormScreen::SetDateText(const std::string& text) {
    if (GameUIForm* form = Form())
        SetText(form->txtDate, text, form->txtDate ? form->txtDate->GetColor() : Engine::Colors::White);
}

void GameUIFormScreen::SetMoveText(const std::string& text, Engine::Color color) {
    if (GameUIForm* form = Form()) SetText(form->txtMove, text, color);
}

void GameUIFormScreen::SetTimeText(const std::string& text, Engine::Color color) {
    if (GameUIForm* form = Form()) SetText(form->txtTime, text, color);
}

}  // namespace Tarnwick::Flow
