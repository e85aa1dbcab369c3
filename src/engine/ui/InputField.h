#pragma once
// InputField: a one-line text field. A tap selects it and starts editing with the whole text selected
// (onFocusSelectAll), so typing replaces it; typed text goes in at the caret in place of the selection
// (within the character limit and content type), Backspace/Delete/Left/Right/Home/End edit, Enter
// submits and ends editing, Escape cancels back to the text it had, and a tap elsewhere ends editing
// keeping the text. The text shows through a TextDisplay element (the placeholder while empty); while
// editing, a blinking caret and the selection are drawn over it where the element can place them.
#include <algorithm>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Image;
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
    bool onFocusSelectAll = true;
    Color caretColor{0.0f, 0.0f, 0.0f, 0.0f};  // transparent: the text's own colour
    Color selectionColor{0.55f, 0.75f, 1.0f, 0.9f};
    float caretWidth = 4.0f;       // local units of the text element
    Ref<Component> textComponent;  // a component implementing TextDisplay
    Ref<Object> placeholder;       // shown while the text is empty

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    bool IsFocused() const { return focused_; }
    int CaretPosition() const { return caret_; }  // in characters
    // The selected characters [start, end); start == end when nothing is selected.
    int SelectionStart() const { return std::min(anchor_, caret_); }
    int SelectionEnd() const { return std::max(anchor_, caret_); }
    void SelectAll();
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
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool Accepts(char32_t c, std::size_t position) const;
    void RefreshDisplay();
    void EndEdit(bool submit, bool cancel);
    void BeginEdit();
    // Removes the selected characters from current; true when there were any.
    bool EraseSelection(std::u32string& current);
    void MoveCaret(int position);
    void DrawCaretAndSelection();
    void HideCaretAndSelection();

    std::string text_;
    std::string original_;
    int caret_ = 0;
    int anchor_ = 0;  // the other end of the selection
    bool focused_ = false;
    float blink_ = 0.0f;  // real seconds since the caret last moved
    Ref<Object> caretObject_;
    Ref<Object> selectionObject_;
    Ref<Object> selectionFrame_;
};

}  // namespace Engine
