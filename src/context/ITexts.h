#pragma once
// ITexts: the current language's texts and word of a language change. Without a context a text is its
// own key and nobody hears of a change.
#include <functional>
#include <string>

namespace Tarnwick {

class ITexts {
  public:
    virtual ~ITexts() = default;
    virtual std::string GetText(const std::string& key) { return key; }
    // Calls listener after every change of language; the id is for RemoveLanguageListener (-1: not heard).
    virtual int AddLanguageListener(std::function<void()> /*listener*/) { return -1; }
    virtual void RemoveLanguageListener(int /*id*/) {}
};

}  // namespace Tarnwick
