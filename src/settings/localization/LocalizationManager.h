#pragma once
// LocalizationManager: every text the player reads comes from here, looked up by key in the table of
// the chosen language. On the first start the language follows the phone's; afterwards it is the
// player's choice (SettingsData.currentLanguage). A change loads the new table at once and tells every
// listener (the texts on screen), so nothing shows the old language for even a frame.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/LanguageTable.h"

namespace Tarnwick::Manager {

class LocalizationManager : public Quillon::Common::Singleton<LocalizationManager> {
  public:
    using LanguageEnum = Utility::LanguageEnum;
    using Dictionary = LanguageTable::Dictionary;

    // Key -> text of the current language.
    Dictionary langDic;
    // Raised after every language change.
    Engine::Event<> langUpdate;

    // The current table's text for key; the key itself (and a warning, once per key and table) when
    // the table lacks it.
    std::string GetText(const std::string& key);
    // Chooses a language: stores it in the settings, loads its table and tells the listeners.
    void ChangeLang(LanguageEnum eLang);
    // The language whose table is loaded (the settings' choice).
    LanguageEnum CurrentLanguage() const;
    // Whether the current language reads right to left: the one question every mirrored screen asks.
    bool IsRightToLeft() const;

    // Subscribes to language changes; the id is for RemoveListener.
    int AddListener(std::function<void()> action);
    void RemoveListener(int id);
    std::vector<int> AddListeners(std::vector<std::function<void()>> actions);

    // The current local month and year in the language's own form ("Sept 2026", "2026年9月"), with
    // the month's translated short name.
    std::string GetDateLocalizedString();
    // A month and year, and a month and day, in the language's own forms ("9/18", "18.9.").
    std::string FormatYearMonth(int year, int month);
    std::string FormatMonthDay(int month, int day);

    // The game's language for the phone's language (English when the game has no table for it).
    LanguageEnum LoadSystemLang();
    // Loads the settings' language into langDic.
    void LoadDic();
    // The table of eLang; English (which then becomes the settings' choice) when eLang has no usable
    // table.
    Dictionary LoadLangDic(LanguageEnum eLang);

    // Fills {0}, {1} ... of text with args (composite formatting, "{{" for a brace); a text whose
    // placeholders do not fit its arguments is logged and shown unfilled rather than lost.
    static std::string FormatText(const std::string& text, const std::vector<std::string>& args);

    // The creation step: picks the first start's language and loads its table. The constructor runs
    // it; a new app run in the same process (tests, clearing all data) runs it again.
    void StartUp();

    // The language tables' date forms (patterns made from the Unicode locale data).
    static constexpr const char* kYearMonthKey = "date_pattern_year_month";
    static constexpr const char* kMonthDayKey = "date_pattern_month_day";

  private:
    friend class Quillon::Common::Singleton<LocalizationManager>;
    LocalizationManager();

    std::string Pattern(const char* key, const char* fallback) const;

    // Keys already reported missing from the current table.
    std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace Tarnwick::Manager
