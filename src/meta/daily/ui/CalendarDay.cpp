/*
 * Dresses one calendar cell for its date and keeps its look in step with the day's record. Init
 * puts the cell back to a plain open look, then lays the future or passed look over it, so it can
 * be run again on a used cell. Selection only switches the frame's alpha and leaves the rest of
 * the look alone.
 */
#include "meta/daily/ui/CalendarDay.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/effects/Text2DOutline.h"

namespace Tarnwick::UI::UIForms {

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPassedTint{0.6f, 0.0f, 1.0f, 1.0f};

void SetGroup(Engine::CanvasGroup* group, float alpha, bool taps) {
    if (group == nullptr) return;
    group->SetAlpha(alpha);
    group->SetBlocksRaycasts(taps);
    group->SetInteractable(taps);
}

// The outline's material needs the effect's extra vertex data: a switched-off outline hands the text
// back its plain material, or the number would not draw at all.
void SetOutline(TextEffect::Text2DOutline* outline, Engine::Text* text, bool on) {
    if (outline == nullptr) return;
    outline->SetEnabled(on);
    if (!on && text != nullptr) text->SetMaterial(nullptr);
}

}  // namespace

void CalendarDay::Init(Engine::DateTime date, int month, Engine::DateTime now) {
    DateTime = date.Date();
    Day = date.Day();
    DcDayData = &Manager::DataManager::I().DailyChallengeData.GetDcDayData(DateTime);

    const bool inMonth = date.Month() == month;
    // Both sides are midnights, so today is not in the future whatever the hour.
    const bool future = DateTime > now.Date();
    Selectable = inMonth && !future;
    // A neighbouring month's cell is made transparent and deaf to taps but stays active, so it
    // still fills its place in the grid and the dates keep their columns.
    SetGroup(cg, inMonth ? 1.0f : 0.0f, inMonth);
    if (Btn != nullptr) Btn->SetInteractable(Selectable);

    if (text != nullptr) {
        text->SetText(std::to_string(Day));
        text->SetColor(numberColor);
    }
    if (imgBox != nullptr) {
        if (unlocked) imgBox->SetSprite(unlocked);
        imgBox->SetColor(kWhite);
    }
    SetOutline(outline, text, false);
    if (cgCrown != nullptr) cgCrown->SetAlpha(0.0f);
    if (cgSelect != nullptr) cgSelect->SetAlpha(0.0f);

    if (future) {
        if (text != nullptr) text->SetColor(kWhite);
        if (imgBox != nullptr && locked) imgBox->SetSprite(locked);
        SetOutline(outline, text, true);
    }
    // Comes after the resets above, which would otherwise wipe the purple tint and the crown.
    if (DcDayData->passed == 1) OnPassed(*DcDayData);
    // Today is always playable; a day opened this way stays open when it is in the past.
    if (DateTime == now.Date()) DcDayData->unlocked = 1;
}

void CalendarDay::OnSelected() {
    if (cgSelect != nullptr) cgSelect->SetAlpha(1.0f);
}

void CalendarDay::OnDeselected() {
    if (cgSelect != nullptr) cgSelect->SetAlpha(0.0f);
}

// Used both by Init for a day passed earlier and by the screen for a fresh win. The crown is read
// from the record, so the record's crown field must be settled before the call.
void CalendarDay::OnPassed(Data::DcDayData& data) {
    if (cgCrown != nullptr) cgCrown->SetAlpha(data.crown == 1 ? 1.0f : 0.0f);
    data.passed = 1;
    if (imgBox != nullptr) imgBox->SetColor(kPassedTint);
    if (text != nullptr) text->SetColor(kWhite);
}

// The two sprites are not in the list, as they are shared pictures and not parts of the cell; Init
// sets the record pointer.
void CalendarDay::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(imgBox);
    map.Remap(imgSelect);
    map.Remap(imgCrown);
    map.Remap(text);
    map.Remap(cg);
    map.Remap(cgSelect);
    map.Remap(cgCrown);
    map.Remap(outline);
    map.Remap(Btn);
}

}  // namespace Tarnwick::UI::UIForms
