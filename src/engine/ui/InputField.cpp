#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextDisplay.h"

namespace Engine {

namespace {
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
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xc0) == 0x80;
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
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
    const bool digit = ascii && std::isdigit(static_cast<int>(c));
    const bool letter = ascii && std::isalpha(static_cast<int>(c));
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && position == 0);
        case ContentType::DecimalNumber:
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
    std::string saved = std::move(text_);
    text_.clear();
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (!Accepts(c, kept.size())) continue;
        kept.push_back(c);
        text_ = Encode(kept);  // Accepts looks at what is kept so far
    }
    text_ = Encode(kept);
    caret_ = std::min(caret_, static_cast<int>(kept.size()));
    RefreshDisplay();
    if (text_ != saved) onValueChanged.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_ || readOnly || utf8.empty()) return;
    std::u32string current = Decode(text_);
    const std::string before = text_;
    for (char32_t c : Decode(utf8)) {
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        if (!Accepts(c, static_cast<std::size_t>(caret_))) continue;
        current.insert(current.begin() + caret_, c);
        ++caret_;
        text_ = Encode(current);
    }
    if (text_ != before) {
        RefreshDisplay();
        onValueChanged.Invoke(text_);
    }
}

bool InputField::OnKeyDown(Key key) {
    if (!focused_) return false;
    std::u32string current = Decode(text_);
    const int length = static_cast<int>(current.size());
    auto changed = [&] {
        text_ = Encode(current);
        RefreshDisplay();
        onValueChanged.Invoke(text_);
    };
    switch (key) {
        case Key::Backspace:
            if (!readOnly && caret_ > 0) {
                current.erase(current.begin() + (caret_ - 1));
                --caret_;
                changed();
            }
            return true;
        case Key::Delete:
            if (!readOnly && caret_ < length) {
                current.erase(current.begin() + caret_);
                changed();
            }
            return true;
        case Key::Left:
            caret_ = std::max(0, caret_ - 1);
            return true;
        case Key::Right:
            caret_ = std::min(length, caret_ + 1);
            return true;
        case Key::Home:
            caret_ = 0;
            return true;
        case Key::End:
            caret_ = length;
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
    if (!focused_) {
        focused_ = true;
        original_ = text_;
        caret_ = static_cast<int>(Decode(text_).size());
    }
    InputSystem::Of(GetScene()).SetSelected(&GetObject());
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit(false, false);
}

void InputField::EndEdit(bool submit, bool cancel) {
    if (!focused_) return;
    focused_ = false;
    if (cancel && text_ != original_) SetText(original_);
    auto& input = InputSystem::Of(GetScene());
    if (input.Selected() == &GetObject()) input.SetSelected(nullptr);
    const std::string text = text_;
    onEndEdit.Invoke(text);
    if (submit) onSubmit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    if (!focused_) {
        focused_ = true;
        original_ = text_;
        caret_ = static_cast<int>(Decode(text_).size());
    }
}

void InputField::OnDeselect() {
    EndEdit(false, false);
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textComponent);
    map.Remap(placeholder);
}

void InputField::Start() {
    RefreshDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::RefreshDisplay() {
    if (auto* display = dynamic_cast<TextDisplay*>(textComponent.Get())) display->SetDisplayedText(text_);
    if (Object* p = placeholder.Get()) p->SetActive(text_.empty());
}

}  // namespace Engine
