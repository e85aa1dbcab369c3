#pragma once
// TextDisplay: what a text field needs of the element that shows its text; the text engine's Text
// implements it, so the field works with any text element (and with a stand-in in tests).
#include <string>
#include <string_view>

namespace Engine {

class TextDisplay {
  public:
    virtual ~TextDisplay() = default;
    virtual void SetDisplayedText(std::string_view text) = 0;
    virtual std::string DisplayedText() const = 0;
};

}  // namespace Engine
