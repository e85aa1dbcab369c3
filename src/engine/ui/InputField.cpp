/*
 * Edits a single line of UTF-8 text with a caret, a selection and filters on what may be typed. An
 * edit begins by click, selection or call and finishes in EndEdit, which reports the result. Text
 * is kept as UTF-8, but caret_ and anchor_ count code points, so each edit decodes, changes and
 * encodes again. While focused, Update draws the caret and highlight with helper objects placed by
 * the text component.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextDisplay.h"

namespace Engine {

namespace {

// The caret shows for this long, then hides for as long.
constexpr float kBlinkHalf = 0.53f;

std::u32string Decode(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (c < 0x80)
            extra = 0, cp = c;
        else if ((c >> 5) == 0x6)
            extra = 1, cp = c & 0x1f;
        else if ((c >> 4) == 0xe)
            extra = 2, cp = c & 0x0f;
        else if ((c >> 3) == 0x1e)
            extra = 3, cp = c & 0x07;
        else {
            ++i;  // a stray byte: skip it
            continue;
        }
        // All continuation bytes must be present before they are read; a sequence cut off at the
        // end of the string fails here.
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xc0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            // Steps over only the lead byte, so a valid character right after a broken sequence is
            // still found.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        // The number of bytes follows from the size of the code point, the reverse of Decode: 0xE9
        // is below 0x800 and gives C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}
}  // namespace

bool InputField::Accepts(char32_t c, std::size_t position) const {
    if (c < 0x20 || c == 0x7f) return false;  // one line: no control characters
    const bool ascii = c < 0x80;
    // The ASCII test must come first, because isdigit and isalpha are undefined for values that do
    // not fit an unsigned char.
    const bool digit = ascii && std::isdigit(static_cast<int>(c));
    const bool letter = ascii && std::isalpha(static_cast<int>(c));
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && position == 0);
        case ContentType::DecimalNumber:
            // Looks for an earlier dot in text_, not in a parameter, so callers must keep text_ up
            // to date after each character they accept.
            return digit || (c == '-' && position == 0) || (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || letter;
        case ContentType::Name:
            return letter || !ascii || c == ' ' || c == '\'' || c == '-';
        case ContentType::Email:
            return ascii && c != ' ';
    }
    return true;
}

void InputField::SetText(std::string text) {
    std::u32string in = Decode(text), kept;
    // The old text is set aside because text_ serves as the growing result during the loop. For a
    // decimal field, "1.2.3" becomes "1.23": the second dot finds the first one already kept.
    std::string saved = std::move(text_);
    text_.clear();
    for (char32_t c : in) {
        // The limit counts code points, not bytes, and zero or less means no limit.
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (!Accepts(c, kept.size())) continue;
        kept.push_back(c);
        text_ = Encode(kept);  // Accepts looks at what is kept so far
    }
    text_ = Encode(kept);
    // A shorter text may leave caret and anchor past its end, where later inserts and erases would
    // go out of range.
    caret_ = std::min(caret_, static_cast<int>(kept.size()));
    anchor_ = std::min(anchor_, static_cast<int>(kept.size()));
    RefreshDisplay();
    // Raised last, so a listener sees the new text already stored and displayed.
    if (text_ != saved) onValueChanged.Invoke(text_);
}

bool InputField::EraseSelection(std::u32string& current) {
    const int start = SelectionStart(), end = std::min(SelectionEnd(), static_cast<int>(current.size()));
    // Caret and anchor collapse to the start of the range even if nothing is erased; with no
    // selection that is where the caret already stands.
    anchor_ = caret_ = start;
    if (end <= start) return false;
    current.erase(current.begin() + start, current.begin() + end);
    // Updated at once because Accepts reads it: typing a dot over a selected "1.5" works, since
    // the old dot is gone.
    text_ = Encode(current);
    return true;
}

void InputField::MoveCaret(int position) {
    caret_ = anchor_ = position;
    blink_ = 0.0f;
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = static_cast<int>(Decode(text_).size());
    blink_ = 0.0f;
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || readOnly || utf8.empty()) return;
    std::u32string current = Decode(text_);
    // Kept for the comparison at the end, so replacing a selected "a" with "a" raises no event.
    const std::string before = text_;
    // Typing over a selection replaces it.
    EraseSelection(current);
    for (char32_t c : Decode(utf8)) {
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        // A refused character is dropped and the rest still goes in: pasting "1a2" into an integer
        // field inserts "12".
        if (!Accepts(c, static_cast<std::size_t>(caret_))) continue;
        current.insert(current.begin() + caret_, c);
        ++caret_;
        text_ = Encode(current);
    }
    MoveCaret(caret_);
    if (text_ != before) {
        RefreshDisplay();
        onValueChanged.Invoke(text_);
    }
}

bool InputField::OnKeyDown(Key key) {
    // The result tells whether the key was used. Unfocused fields use none, while a focused
    // read-only field still swallows Backspace and Delete.
    if (!focused_) return false;
    std::u32string current = Decode(text_);
    const int length = static_cast<int>(current.size());
    auto changed = [&] {
        text_ = Encode(current);
        RefreshDisplay();
        onValueChanged.Invoke(text_);
    };
    const bool selected = SelectionStart() != SelectionEnd();
    switch (key) {
        case Key::Backspace:
            if (readOnly) return true;
            if (EraseSelection(current)) {
                changed();
            } else if (caret_ > 0) {
                current.erase(current.begin() + (caret_ - 1));
                // The caret moves before changed() runs, so listeners do not see it beyond the
                // shortened text.
                MoveCaret(caret_ - 1);
                changed();
            }
            blink_ = 0.0f;
            return true;
        case Key::Delete:
            if (readOnly) return true;
            if (EraseSelection(current)) {
                changed();
            } else if (caret_ < length) {
                current.erase(current.begin() + caret_);
                changed();
            }
            blink_ = 0.0f;
            return true;
        case Key::Left:
            // With a selection, Left and Right do not step; they collapse it to its near edge on
            // that side.
            MoveCaret(selected ? SelectionStart() : std::max(0, caret_ - 1));
            return true;
        case Key::Right:
            MoveCaret(selected ? SelectionEnd() : std::min(length, caret_ + 1));
            return true;
        case Key::Home:
            MoveCaret(0);
            return true;
        case Key::End:
            MoveCaret(length);
            return true;
        case Key::Enter:
            EndEdit(true, false);
            return true;
        case Key::Escape:
            EndEdit(false, true);
            return true;
        default:
            return false;
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Editing starts before the object is selected, so an OnSelect that follows finds focused_ set
    // and does not reset the caret or original_.
    BeginEdit();
    InputSystem::Of(GetScene()).SetSelected(&GetObject());
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit(false, false);
}

void InputField::EndEdit(bool submit, bool cancel) {
    if (!focused_) return;
    // Cleared first: giving up the selection below can lead back here through OnDeselect, and that
    // second call must return at once or the events would fire twice.
    focused_ = false;
    anchor_ = caret_;
    HideCaretAndSelection();
    // Restored before the events, so onEndEdit carries the original text after a cancel. SetText
    // also raises onValueChanged for the change back.
    if (cancel && text_ != original_) SetText(original_);
    auto& input = InputSystem::Of(GetScene());
    if (input.Selected() == &GetObject()) input.SetSelected(nullptr);
    // A copy, so both events carry the same text even if an onEndEdit listener calls SetText.
    const std::string text = text_;
    onEndEdit.Invoke(text);
    if (submit) onSubmit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    BeginEdit();
}

void InputField::BeginEdit() {
    if (focused_) return;
    focused_ = true;
    // Remembers the text that Escape brings back; the check above keeps a repeated call from
    // overwriting it in the middle of an edit.
    original_ = text_;
    caret_ = static_cast<int>(Decode(text_).size());
    anchor_ = onFocusSelectAll ? 0 : caret_;
    blink_ = 0.0f;
}

void InputField::OnDeselect() {
    EndEdit(false, false);
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    // Points the references of a cloned field at the objects of its own copy where the map knows
    // them.
    map.Remap(textComponent);
    map.Remap(placeholder);
}

void InputField::Start() {
    RefreshDisplay();
}

void InputField::Update() {
    if (!focused_) return;
    // Unscaled time keeps the caret blinking when the game's time is slowed or paused. With a half
    // period of 0.53, a value of 0.6 hides the caret and 1.2 shows it again; edits and caret moves
    // reset it to 0.
    blink_ += Time::UnscaledDeltaTime();
    DrawCaretAndSelection();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDestroy() {
    // The helpers hang under the text or its parent, not necessarily under this object, so they
    // are destroyed explicitly.
    if (Object* caret = caretObject_.Get()) caret->Destroy();
    if (Object* selection = selectionObject_.Get()) selection->Destroy();
    if (Object* frame = selectionFrame_.Get()) frame->Destroy();
}

void InputField::DrawCaretAndSelection() {
    Component* shown = textComponent.Get();
    auto* display = dynamic_cast<TextDisplay*>(shown);
    TextDisplay::CaretSpot caret, start, end;
    // Without a text component that can report caret positions there is nothing to place.
    if (display == nullptr || !display->CaretSpotAt(caret_, caret)) return;
    Object& host = shown->GetObject();
    // A rectangle in the text's own space: anchored at the text's pivot, so the spots' coordinates
    // are its position.
    auto spot = [&host](Ref<Object>& slot, const char* name, Object* parent, const Color& color) {
        // Helpers are made on first use and again if theirs has been destroyed; otherwise the same
        // object is reused and only recoloured and shown.
        if (slot.Get() == nullptr) {
            Object* made = Object::Create(name, parent);
            made->Rect().SetAnchors(host.Rect().Pivot(), host.Rect().Pivot());
            made->Rect().SetPivot({0.0f, 0.0f});
            Image* image = made->AddComponent<Image>();
            // Keeps the caret and highlight from catching taps meant for the field.
            image->SetRaycastTarget(false);
            slot = Ref<Object>(made);
        }
        Object* object = slot.Get();
        object->GetComponent<Image>()->SetColor(color);
        object->SetActive(true);
        return object;
    };
    auto place = [](Object* object, float x, float bottom, float width, float height) {
        object->Rect().SetAnchoredPosition({x, bottom});
        object->Rect().SetSizeDelta({width, height});
    };
    const bool selected = SelectionStart() != SelectionEnd();
    if (selected && display->CaretSpotAt(SelectionStart(), start) &&
        display->CaretSpotAt(SelectionEnd(), end)) {
        // Behind the text where its parent lets a sibling stand beside it: a frame of the text's own
        // rectangle just before it, holding the highlight; over it (the text still shows through)
        // inside a layout group, where a sibling would take a place of its own.
        Object* parent = host.Parent();
        const bool behind = parent != nullptr && parent->GetComponent<LayoutGroup>() == nullptr;
        Object* frame = &host;
        if (behind) {
            if (selectionFrame_.Get() == nullptr)
                selectionFrame_ = Ref<Object>(Object::Create("SelectionFrame", parent));
            frame = selectionFrame_.Get();
            RectTransform& copy = frame->Rect();
            const RectTransform& text = host.Rect();
            // Copied on each draw, so the frame follows the text when it moves or is resized.
            copy.SetAnchors(text.AnchorMin(), text.AnchorMax());
            copy.SetPivot(text.Pivot());
            copy.SetAnchoredPosition(text.AnchoredPosition());
            copy.SetSizeDelta(text.SizeDelta());
            frame->SetActive(true);
            // The target depends on the side the frame comes from, because taking it out shifts
            // later siblings down: frame 0 and text 3 give index 2, while frame 5 and text 2 give
            // index 2 and push the text to 3.
            if (frame->SiblingIndex() + 1 != host.SiblingIndex())
                frame->SetSiblingIndex(host.SiblingIndex() > frame->SiblingIndex() ? host.SiblingIndex() - 1
                                                                                   : host.SiblingIndex());
        }
        Color highlight = selectionColor;
        if (!behind) highlight.a *= 0.6f;
        Object* selection = spot(selectionObject_, "Selection", frame, highlight);
        // The highlight is one rectangle, with its height taken from the start spot; the minimum
        // and absolute value keep its width positive whichever spot lies further left.
        place(selection, std::min(start.x, end.x), start.bottom, std::abs(end.x - start.x),
              start.top - start.bottom);
    } else {
        if (Object* selection = selectionObject_.Get()) selection->SetActive(false);
    }
    // The caret in the text's own colour unless one is set.
    Color color = caretColor;
    if (color.a <= 0.0f)
        if (auto* graphic = dynamic_cast<Graphic*>(shown)) color = graphic->GetColor();
    Object* bar = spot(caretObject_, "Caret", &host, color);
    // Half the width is subtracted to centre the bar on the gap between characters.
    place(bar, caret.x - caretWidth * 0.5f, caret.bottom, caretWidth, caret.top - caret.bottom);
    // Steady while the caret moves, then blinking.
    bar->SetActive(std::fmod(blink_, 2.0f * kBlinkHalf) < kBlinkHalf);
}

void InputField::HideCaretAndSelection() {
    if (Object* caret = caretObject_.Get()) caret->SetActive(false);
    if (Object* selection = selectionObject_.Get()) selection->SetActive(false);
    if (Object* frame = selectionFrame_.Get()) frame->SetActive(false);
}

void InputField::RefreshDisplay() {
    if (auto* display = dynamic_cast<TextDisplay*>(textComponent.Get())) display->SetDisplayedText(text_);
    // The placeholder shows only while the text is empty, even when the field is focused.
    if (Object* p = placeholder.Get()) p->SetActive(text_.empty());
}

}  // namespace Engine
