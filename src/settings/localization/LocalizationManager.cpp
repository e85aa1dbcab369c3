/*
 * Keeps the current language's texts in langDic and answers lookups, date forms and change notices
 * from it. Start-up and ChangeLang both settle SettingsData.currentLanguage first and then run
 * LoadDic, which reads that setting, fetches the table through LoadLangDic and ReadTable and sets
 * the font library's language. A table that cannot be used turns the setting itself to English, so
 * the setting has to be read again after a load.
 */
#include "settings/localization/LocalizationManager.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "platform/device/Locale.h"
#include "settings/localization/AndroidUtils.h"
#include "settings/localization/DatePattern.h"
#include "settings/localization/LanguageTable.h"

namespace Tarnwick::Manager {
namespace {

using Utility::LanguageEnum;
using Dictionary = LocalizationManager::Dictionary;

// Missing and Damaged both lead to English, but they are told apart for the log: a damaged table
// has been reported by the time ReadTable returns, a missing one is left for the caller to report.
enum class TableRead { Loaded, Missing, Damaged };

Data::SettingsData& Settings() {
    return DataManager::I().SettingsData;
}

std::string TableLocation(LanguageEnum language) {
    return "Languages_" + Utility::ToString(language);
}

// Fills out only for Loaded. After Missing or Damaged it is untouched, so LoadLangDic can pass the
// same dictionary again for English.
TableRead ReadTable(LanguageEnum language, Dictionary& out) {
    const std::string location = TableLocation(language);
    if (!Engine::AssetUtils::Exists(location)) return TableRead::Missing;
    const auto asset = Engine::AssetUtils::LoadAsset<Engine::TextAsset>(location);
    if (!asset) return TableRead::Damaged;  // the asset layer has said why
    int skipped = 0;
    if (!LanguageTable::Parse(asset->text, out, skipped)) {
        Engine::Log::Error("[lang] {} is not a JSON object of texts; English is shown instead", location);
        return TableRead::Damaged;
    }
    if (skipped > 0)
        Engine::Log::Warning("[lang] {}: {} entries are not texts and were left out", location, skipped);
    return TableRead::Loaded;
}

}  // namespace

LocalizationManager::LocalizationManager() {
    StartUp();
}

void LocalizationManager::StartUp() {
    Data::SettingsData& settings = Settings();
    // Only Unset asks the phone; a language already stored is kept.
    if (settings.currentLanguage == static_cast<int>(LanguageEnum::Unset)) {
        settings.currentLanguage = static_cast<int>(LoadSystemLang());
        Engine::Log::Info("[lang] first start: the phone's language '{}' gives {}",
                          Platform::Locale::Language(), Utility::ToString(CurrentLanguage()));
    }
    LoadDic();
}

LocalizationManager::LanguageEnum LocalizationManager::CurrentLanguage() const {
    return static_cast<LanguageEnum>(Settings().currentLanguage);
}

bool LocalizationManager::IsRightToLeft() const {
    return Utility::IsRightToLeft(CurrentLanguage());
}

std::string LocalizationManager::GetText(const std::string& key) {
    if (const auto found = langDic.find(key); found != langDic.end()) return found->second;
    // Once per key and table: a text on screen asks again at every language change.
    if (warnedKeys_.insert(key).second)
        Engine::Log::Warning("[lang] no text for key '{}' in {}; the key is shown", key,
                             TableLocation(CurrentLanguage()));
    return key;
}

// The order matters: LoadDic reads the setting stored here, and the listeners run last because
// they call GetText and must find the new table.
void LocalizationManager::ChangeLang(LanguageEnum eLang) {
    Settings().currentLanguage = static_cast<int>(eLang);
    LoadDic();
    langUpdate.Invoke();
}

int LocalizationManager::AddListener(std::function<void()> action) {
    return langUpdate.AddListener(std::move(action));
}

void LocalizationManager::RemoveListener(int id) {
    langUpdate.RemoveListener(id);
}

// The ids come back in the order of the actions, one for each, and each is removed by its own
// RemoveListener call.
std::vector<int> LocalizationManager::AddListeners(std::vector<std::function<void()>> actions) {
    std::vector<int> ids;
    ids.reserve(actions.size());
    for (auto& action : actions) ids.push_back(AddListener(std::move(action)));
    return ids;
}

std::string LocalizationManager::GetDateLocalizedString() {
    // The clock is read once, so year and month belong to the same moment even at midnight on New
    // Year's Eve.
    const Engine::DateTime now = Engine::DateTime::Now();
    return FormatYearMonth(now.Year(), now.Month());
}

std::string LocalizationManager::FormatYearMonth(int year, int month) {
    static constexpr std::array<const char*, 12> kMonthKeys{"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
    Utility::DateParts parts;
    parts.year = year;
    // Keeps the key index within 0 to 11: month 0 counts as 1 ("Jan"), 13 as 12 ("Dec"), and 9
    // gives index 8, "Sept".
    parts.month = std::clamp(month, 1, 12);
    parts.monthName = GetText(kMonthKeys[static_cast<std::size_t>(parts.month - 1)]);
    return Utility::FormatDatePattern(Pattern(kYearMonthKey, "MMM yyyy"), parts);
}

std::string LocalizationManager::FormatMonthDay(int month, int day) {
    Utility::DateParts parts;
    // No clamp here, as the month is not used as an index and no month name is looked up.
    parts.month = month;
    parts.day = day;
    return Utility::FormatDatePattern(Pattern(kMonthDayKey, "M.d"), parts);
}

std::string LocalizationManager::Pattern(const char* key, const char* fallback) const {
    // A table without the pattern keeps the game's first form rather than showing the key.
    const auto found = langDic.find(key);
    // An empty pattern counts as absent too, otherwise the date would come out blank.
    return found != langDic.end() && !found->second.empty() ? found->second : std::string(fallback);
}

// Matches by name, so the phone's list and the game's need not number their languages alike. A
// name the game does not know gives English.
LocalizationManager::LanguageEnum LocalizationManager::LoadSystemLang() {
    const auto language =
        Utility::ParseLanguageEnum(Utility::ToString(Utility::AndroidUtils::SystemLanguange()));
    return language.value_or(LanguageEnum::English);
}

void LocalizationManager::LoadDic() {
    // LoadLangDic may change the setting to English, so the font line below asks CurrentLanguage
    // again, after the load, and gets the language whose texts are really in langDic.
    langDic = LoadLangDic(CurrentLanguage());
    warnedKeys_.clear();
    Engine::FontLibrary::I().SetInterfaceLanguage(Utility::LanguageCode(CurrentLanguage()));
}

LocalizationManager::Dictionary LocalizationManager::LoadLangDic(LanguageEnum eLang) {
    Dictionary dic;
    const TableRead read = ReadTable(eLang, dic);
    if (read == TableRead::Loaded) return dic;
    if (read == TableRead::Missing)
        Engine::Log::Warning("Languages/{} does not exist", Utility::ToString(eLang));
    // Storing English keeps CurrentLanguage, IsRightToLeft and the marked row of the language list
    // in step with the texts shown.
    Settings().currentLanguage = static_cast<int>(LanguageEnum::English);
    // English has just failed, so it is not read twice; the empty dictionary makes GetText show
    // keys.
    if (eLang == LanguageEnum::English) return dic;
    const TableRead english = ReadTable(LanguageEnum::English, dic);
    if (english == TableRead::Missing)
        Engine::Log::Error("Languages/English does not exist; every text shows its key");
    return dic;
}

std::string LocalizationManager::FormatText(const std::string& text, const std::vector<std::string>& args) {
    // Without arguments the text skips TryFormat altogether, so its braces are shown exactly as
    // written, "{{" included.
    if (args.empty()) return text;
    std::string filled;
    if (LanguageTable::TryFormat(text, args, filled)) return filled;
    Engine::Log::Warning("[lang] '{}' does not take its {} arguments; shown unfilled", text, args.size());
    return text;
}

}  // namespace Tarnwick::Manager
