#pragma once
// LineBreaker: where a line may end, by ICU's line rules: after spaces, between ideographs and kana,
// between Thai words (from ICU's dictionary), never before closing punctuation; a newline forces a
// break. One iterator is kept for the whole run, so asking is cheap.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class BreakKind : std::uint8_t { None, Allowed, Mandatory };

class LineBreaker {
  public:
    static LineBreaker& I();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // out[i] says whether a line may start at code point i (out[0] is always None).
    void Find(const std::u32string& text, std::vector<BreakKind>& out);

  private:
    LineBreaker();
    void* iterator_ = nullptr;  // UBreakIterator
    std::u16string utf16_;
    std::vector<int> toCodepoint_;
};

}  // namespace Engine
