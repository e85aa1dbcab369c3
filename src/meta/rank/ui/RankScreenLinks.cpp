/*
 * Looks a key up in the current language's table and fills its placeholders with args. TextOr
 * searches langDic itself, so it can tell that a key is absent and format the fallback in the same
 * way.
 */
#include "meta/rank/ui/RankScreenLinks.h"

#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::UI::UIForms {

std::string RankScreenLinks::Text(const std::string& key, const std::vector<std::string>& args) {
    auto& localization = Manager::LocalizationManager::I();
    return Manager::LocalizationManager::FormatText(localization.GetText(key), args);
}

std::string RankScreenLinks::TextOr(const std::string& key, const std::string& fallback,
                                    const std::vector<std::string>& args) {
    const auto& dic = Manager::LocalizationManager::I().langDic;
    const auto found = dic.find(key);
    return Manager::LocalizationManager::FormatText(found != dic.end() ? found->second : fallback, args);
}

}  // namespace Tarnwick::UI::UIForms
