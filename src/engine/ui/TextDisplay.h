#pragma once
// TextDisplay: what a text field needs of the element that shows its text; the text engine's Text
// implements it, so the field works with any text element (and with a stand-in in tests).
#include <string>
#include <string_view>

namespace Engine {

class TextDisplay {
  public:
    // Where a caret stands in the element's own rectangle (local units, y up, from its pivot): its x
    // and the bottom and top of its line.
    struct CaretSpot {
        float x = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    virtual ~TextDisplay() = default;
    virtual void SetDisplayedText(std::string_view text) = 0;
    virtual std::string DisplayedText() const = 0;
    // The caret's place before code point `index` of the shown text; false when the element cannot
    // tell (the field then edits without drawing a caret).
    virtual bool CaretSpotAt(int index, CaretSpot& spot) {
        (void)index;
        (void)spot;
        return false;
    }
};

}  // namespace Engine
