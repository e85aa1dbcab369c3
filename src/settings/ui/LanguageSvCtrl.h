#pragma once
// LanguageSvCtrl: the scrolling list of the 39 languages, one LanguageItem per language in list order,
// the current one marked. Choosing a row makes it the game's language and goes back to the game.
#include "ui/lists/SvCtrlBase.h"

namespace Tarnwick::UI::UIForms {

class LanguageSvCtrl : public SvCtrlBase {
    ENGINE_COMPONENT(LanguageSvCtrl)

  public:
    LanguageSvCtrl() = default;
    LanguageSvCtrl(const LanguageSvCtrl& other)
        : SvCtrlBase(other),
          contentHeight(other.contentHeight),
          columns(other.columns),
          columnWidth(other.columnWidth) {}

    float contentHeight = 3450.0f;
    // Rows fill the columns left to right, from the content's top, at contentHeight / row count.
    int columns = 2;
    float columnWidth = 470.0f;

    // Makes the rows once.
    void Build();
    // Marks the current language again (it may have changed elsewhere) and scrolls it into view.
    void Refresh();
    void ScrollToSelected();
    // The row of a language, or null.
    class LanguageItem* ItemOf(int language) const;
    void SelectItem(ItemBase* item) override;
    // Every native name at one size: the largest at which the longest name still fits its row (best
    // fit alone shrank "Lëtzebuergesch" below its neighbours).
    void EvenNameSizes();

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::UI::UIForms
