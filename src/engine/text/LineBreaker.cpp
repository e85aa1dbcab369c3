/*
 * Finds break positions by rewriting the code points as UTF-16, running ICU's line iterator over
 * that copy and mapping each boundary back to a code point index. The iterator, the UTF-16 buffer
 * and the index map are members that successive Find calls reuse, so two calls must not overlap.
 * If the iterator could not be opened, Find scans for spaces and newlines instead.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>

#include "engine/core/Log.h"

namespace Engine {

LineBreaker& LineBreaker::I() {
    static LineBreaker breaker;
    return breaker;
}

LineBreaker::LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_ = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        Log::Warning("[text] ICU line breaking unavailable ({}); breaking at spaces only",
                     u_errorName(status));
        iterator_ = nullptr;
    }
}

LineBreaker::~LineBreaker() {
    if (iterator_) ubrk_close(static_cast<UBreakIterator*>(iterator_));
}

void LineBreaker::Find(const std::u32string& text, std::vector<BreakKind>& out) {
    const int n = static_cast<int>(text.size());
    out.assign(static_cast<std::size_t>(n) + 1, BreakKind::None);
    if (n == 0) return;
    if (!iterator_) {
        // In a row of spaces only the position after the last one qualifies, so "a  b" may break
        // before b and nowhere else.
        for (int i = 1; i < n; ++i) {
            if (text[i - 1] == '\n')
                out[i] = BreakKind::Mandatory;
            else if (text[i - 1] == ' ' && text[i] != ' ')
                out[i] = BreakKind::Allowed;
        }
        return;
    }
    utf16_.clear();
    toCodepoint_.clear();
    for (int i = 0; i < n; ++i) {
        const char32_t cp = text[i];
        // A code point above U+FFFF takes two units, both mapped to its index: U+1F600 becomes
        // D83D DE00.
        if (cp >= 0x10000) {
            utf16_.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            utf16_.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            toCodepoint_.push_back(i);
            toCodepoint_.push_back(i);
        } else {
            utf16_.push_back(static_cast<char16_t>(cp));
            toCodepoint_.push_back(i);
        }
    }
    // The end of the text is a boundary too, so its offset needs an entry; it maps to n, which
    // stops the loop below.
    toCodepoint_.push_back(n);
    auto* it = static_cast<UBreakIterator*>(iterator_);
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it, reinterpret_cast<const UChar*>(utf16_.data()), static_cast<int32_t>(utf16_.size()),
                 &status);
    if (U_FAILURE(status)) return;
    for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE; b = ubrk_next(it)) {
        const int i = toCodepoint_[static_cast<std::size_t>(b)];
        if (i >= n) break;
        const int32_t rule = ubrk_getRuleStatus(it);
        out[static_cast<std::size_t>(i)] =
            rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT ? BreakKind::Mandatory : BreakKind::Allowed;
    }
}

}  // namespace Engine
