/*
 * Builds the scrolling list of languages from a row template, marks the current one and changes
 * the game's language when a row is pressed. Build makes the rows once, in the order of the
 * language values, and gives their names one common font size. Refresh brings existing rows up to
 * date and scrolls to the chosen one, while a press runs through SelectItem, which also leaves the
 * list.
 */
#include "settings/ui/LanguageSvCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/ui/LanguageItem.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

void LanguageSvCtrl::Awake() {
    Build();
}

void LanguageSvCtrl::Build() {
    // Rows are made once; a second run would double them and their click listeners.
    if (!items.empty()) return;
    if (itemTemplate == nullptr || content == nullptr) {
        Engine::Log::Warning("[language] the list has no row template or content; it stays empty");
        return;
    }
    itemTemplate->SetActive(false);
    content->Rect().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, contentHeight);
    const auto current = Manager::LocalizationManager::I().CurrentLanguage();
    const int perRow = columns < 1 ? 1 : columns;
    // Rounds up so a part-filled last row counts: 5 languages in 2 columns give (5 + 1) / 2 = 3
    // rows.
    const int rows = (Utility::kLanguageCount + perRow - 1) / perRow;
    const float rowHeight = contentHeight / static_cast<float>(rows);
    for (int value = 0; value < Utility::kLanguageCount; ++value) {
        const auto language = static_cast<Utility::LanguageEnum>(value);
        Engine::Object* row = Engine::Object::Instantiate(*itemTemplate, content);
        row->SetName(Utility::ToString(language));
        row->SetActive(true);
        auto* item = row->GetComponent<LanguageItem>();
        // items is still empty when this happens on the first row, so a later Build tries again.
        if (item == nullptr) {
            Engine::Log::Warning("[language] the row template carries no LanguageItem");
            row->Destroy();
            return;
        }
        Engine::RectTransform& rect = row->Rect();
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 0.5f});
        const int column = value % perRow;
        // Centres the columns on the content's middle: with 2 columns of width 300 x is -150 and
        // 150, with 3 it is -300, 0 and 300.
        const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2.0f) * columnWidth;
        rect.SetAnchoredPosition({x, -(static_cast<float>(value / perRow) + 0.5f) * rowHeight});
        item->Init(language);
        // Set directly, because SelectItem would also change the language and leave the screen.
        if (language == current) SelectedItem = item;
        if (item->btn != nullptr) item->btn->onClick.AddListener([this, item] { SelectItem(item); });
        items.push_back(item);
    }
    EvenNameSizes();
}

// Finds the largest size at which the names fit their rows, then gives it to all, so that one long
// name does not look smaller than its neighbours.
void LanguageSvCtrl::EvenNameSizes() {
    float size = 0.0f, smallest = 0.0f;
    std::vector<Engine::Text*> names;
    for (ItemBase* item : items)
        if (auto* text = static_cast<LanguageItem*>(item)->txt) names.push_back(text);
    for (Engine::Text* text : names) {
        const float largest = text->ResizeTextMaxSize() > 0.0f ? text->ResizeTextMaxSize() : text->FontSize();
        if (size == 0.0f) size = largest;
        smallest = std::max(smallest, text->ResizeTextMinSize());
        // Best fit must be off, or the width measured below would not be that of the largest size.
        text->SetResizeTextForBestFit(false);
        text->SetFontSize(largest);
        const float room = text->Rect().Size().x, needed = text->PreferredWidth();
        // Scales down in proportion: a name needing 300 in a room of 240 at size 40 gives 40 * 240
        // / 300 = 32. The smallest result wins.
        if (needed > room && needed > 0.0f) size = std::min(size, std::floor(largest * room / needed));
    }
    // The names' minimum size goes before fitting, so a very long name may still be wider than its
    // room.
    size = std::max(size, smallest);
    for (Engine::Text* text : names) text->SetFontSize(size);
}

void LanguageSvCtrl::Refresh() {
    // Cleared first, so that if no row matches the current language nothing stays selected and the
    // list scrolls to its top.
    SelectedItem = nullptr;
    for (ItemBase* item : items) {
        auto* row = static_cast<LanguageItem*>(item);
        row->Init(row->language);
        if (row->language == Manager::LocalizationManager::I().CurrentLanguage()) SelectedItem = row;
    }
    ScrollToSelected();
}

void LanguageSvCtrl::ScrollToSelected() {
    if (content == nullptr || content->Parent() == nullptr) return;
    const float view = content->Parent()->Rect().GetRect().height;
    float y = 0.0f;
    if (SelectedItem != nullptr) {
        // The chosen row in the middle of the view, without scrolling past either end.
        const float rowCentre = -SelectedItem->GetObject().Rect().AnchoredPosition().y;
        // With a content height of 2000 and a view of 800, a row centred at 1000 gives 600, one at
        // 100 gives 0 and one at 1950 gives 1200. The inner max keeps the upper limit from going
        // negative when the content is shorter than the view.
        y = std::clamp(rowCentre - view / 2.0f, 0.0f, std::max(0.0f, contentHeight - view));
    }
    content->Rect().SetAnchoredPosition({content->Rect().AnchoredPosition().x, y});
}

LanguageItem* LanguageSvCtrl::ItemOf(int language) const {
    for (ItemBase* item : items)
        if (item->id == language) return static_cast<LanguageItem*>(item);
    return nullptr;
}

void LanguageSvCtrl::SelectItem(ItemBase* item) {
    if (item == nullptr) return;
    SvCtrlBase::SelectItem(item);
    // The language changes before the list closes, so the texts have been rewritten by the time
    // the game is back.
    Manager::LocalizationManager::I().ChangeLang(static_cast<LanguageItem*>(item)->language);
    Manager::UIManager::I().BackToGame();
}

}  // namespace Tarnwick::UI::UIForms
