#pragma once
// RankScreenLinks: the rank screens' texts in the current language. The next level and the skin guide
// come through the play the rank climb is handed (IRankUpPlay); adverts and analytics through the
// game's context.
#include <string>
#include <vector>

namespace Tarnwick::UI::UIForms {

class RankScreenLinks {
  public:
    // The current language's text for key, its {0}, {1} ... filled with args.
    static std::string Text(const std::string& key, const std::vector<std::string>& args = {});
    // The same, with fallback in place of a text the table lacks (an older table keeps working).
    static std::string TextOr(const std::string& key, const std::string& fallback,
                              const std::vector<std::string>& args = {});
};

}  // namespace Tarnwick::UI::UIForms
