#pragma once
// InputField: a one-line text field. A tap selects it and starts editing; typed text is inserted at
// the caret (within the character limit and content type), Backspace/Delete/Left/Right/Home/End edit,
// Enter submits and ends editing, Escape cancels back to the text it had, and a tap elsewhere ends
// editing keeping the text. The text shows through a TextDisplay element (the placeholder while empty).
#include <string>

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class TextDisplay;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public ITextEditHandler {
    ENGINE_COMPONENT(InputField)
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Email };

    const std::string& Text() const { return text_; }
    // Sets the text (filtered and cut to the limit); raises onValueChanged when it changed.
    void SetText(std::string text);
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Ref<Component> textComponent;  // a component implementing TextDisplay
    Ref<Object> placeholder;       // shown while the text is empty

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    bool IsFocused() const { return focused_; }
    int CaretPosition() const { return caret_; }  // in characters
    void ActivateInputField();
    void DeactivateInputField();

    // Editing entry points (the input system calls these while the field is selected).
    void InsertText(std::string_view utf8);
    void OnTextInput(std::string_view utf8) override { InsertText(utf8); }
    bool OnKeyDown(Key key) override;

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    bool Accepts(char32_t c, std::size_t position) const;
    void RefreshDisplay();
    void EndEdit(bool submit, bool cancel);

    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace Engine
