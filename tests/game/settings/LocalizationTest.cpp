/*
 * The tests start the app with a given phone language, then check which language was chosen, which
 * was stored and what texts come out. Each test table puts its language's name in front of its
 * texts, so "French hello" proves that the right table was loaded and not just that the enum was
 * set. Save data lies in folders that outlive a single StartApp, so a second start in the same
 * folder acts as a later launch, while a new folder gives a first one. Date patterns and locale
 * codes are tested as plain functions, without a scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/template/Template.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponentReader.h"
#include "flow/launch/LiveContext.h"
#include "game/settings/SettingsTestRig.h"
#include "settings/SettingsComponentReaders.h"
#include "settings/localization/AndroidUtils.h"
#include "settings/localization/DatePattern.h"
#include "settings/localization/LocalizedText.h"
#include "settings/localization/MySystemLanguage.h"
#include "settings/localization/PublicPara.h"

namespace SettingsTests {
namespace {

using Tarnwick::LocalizedText;
using Tarnwick::Utility::AndroidUtils;
using Tarnwick::Utility::MySystemLanguage;

using LocalizationTest = SettingsTestRig;

// A phone's language and country codes and the language the game should start in. An empty country
// means that the language text carries everything, as in "zh-Hant-HK".
struct FirstStartCase {
    const char* language;
    const char* country;
    LanguageEnum expected;
};

TEST_F(LocalizationTest, FirstStartTakesThePhonesLanguageAndStoresIt) {
    // A script outweighs a region: "zh-Hans-TW" gives Simplified although TW alone would give
    // ChineseTW. Languages that the game has no table for, such as "ca" and "lb", end at English,
    // as the unknown code "xx" does.
    const FirstStartCase cases[] = {
        {"ca", "ES", LanguageEnum::English},
        {"zh", "TW", LanguageEnum::ChineseTW},
        {"zh", "HK", LanguageEnum::ChineseTW},
        {"zh", "CN", LanguageEnum::ChineseSimplified},
        {"zh", "", LanguageEnum::ChineseSimplified},
        {"in", "ID", LanguageEnum::Indonesian},
        {"nn", "NO", LanguageEnum::Norwegian},
        {"sr", "RS", LanguageEnum::SerboCroatian},
        {"he", "IL", LanguageEnum::English},
        {"xx", "", LanguageEnum::English},
        {"lb", "LU", LanguageEnum::English},
        {"pt", "BR", LanguageEnum::Portuguese},
        // --lang in the spellings people type.
        {"zh-TW", "", LanguageEnum::ChineseTW},
        {"zh_TW", "", LanguageEnum::ChineseTW},
        {"zh-Hant", "", LanguageEnum::ChineseTW},
        {"zh-Hant-HK", "", LanguageEnum::ChineseTW},
        {"zh-Hans-TW", "", LanguageEnum::ChineseSimplified},
        {"pt-BR", "", LanguageEnum::Portuguese},
        {"nb", "", LanguageEnum::Norwegian},
        {"no", "", LanguageEnum::Norwegian},
        {"fr-CA", "", LanguageEnum::French},
        {"es-419", "", LanguageEnum::Spanish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "-" + c.country);
        // Each row needs an empty folder. With a shared one the language stored by the first row
        // would count as the player's choice and win over every later phone language.
        EngineTests::IoTestFolder fresh;
        Engine::SaveStore::SetDefaultFolder(fresh.Path());
        Engine::Preferences::SetDefaultFolder(fresh.Path());
        LocalizationManager& lang = StartApp(c.language, c.country);
        EXPECT_EQ(lang.CurrentLanguage(), c.expected);
        EXPECT_EQ(lang.GetText("hello"), Tarnwick::Utility::ToString(c.expected) + " hello");
        EXPECT_EQ(StoredLanguage(), static_cast<int>(c.expected));
        // The scene goes before the folder does, so nothing in it is still running when the folder
        // is removed at the end of the round.
        scene.reset();
    }
}

// Without --lang the desktop's variables count in the usual order: LC_ALL, then the first entry of
// LANGUAGE the game has a table for, then LC_MESSAGES, then LANG.
TEST_F(LocalizationTest, ThePhonesLanguageFollowsTheDesktopsOrderOfVariables) {
    struct Case {
        const char* lcAll;
        const char* language;
        const char* lcMessages;
        const char* lang;
        LanguageEnum expected;
    };
    // In the third row "ca" has no table, so the next entry, pt_BR, is taken. A bare "zh" gets its
    // region from LANG, which makes it ChineseTW with zh_TW. "C.UTF-8" names no language, so
    // LC_ALL is passed over there and Swedish comes from LANG.
    const Case cases[] = {
        {"", "nl", "", "fr_FR.UTF-8", LanguageEnum::Dutch},
        {"it_IT.UTF-8", "nl", "", "fr_FR.UTF-8", LanguageEnum::Italian},
        {"", "ca:pt_BR:en", "", "ca_ES.UTF-8", LanguageEnum::Portuguese},
        {"", "", "ko_KR.UTF-8", "fr_FR.UTF-8", LanguageEnum::Korean},
        {"", "", "", "ja_JP.UTF-8", LanguageEnum::Japanese},
        {"", "zh", "", "zh_TW.UTF-8", LanguageEnum::ChineseTW},
        {"C.UTF-8", "", "", "sv_SE.UTF-8", LanguageEnum::Swedish},
        {"", "ca", "", "C", LanguageEnum::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.language + "|" + c.lcMessages + "|" + c.lang);
        ::setenv("LC_ALL", c.lcAll, 1);
        ::setenv("LANGUAGE", c.language, 1);
        ::setenv("LC_MESSAGES", c.lcMessages, 1);
        ::setenv("LANG", c.lang, 1);
        EngineTests::IoTestFolder fresh;
        Engine::SaveStore::SetDefaultFolder(fresh.Path());
        Engine::Preferences::SetDefaultFolder(fresh.Path());
        // An empty language stands for a start without --lang, which makes the variables count.
        EXPECT_EQ(StartApp("").CurrentLanguage(), c.expected);
        scene.reset();
    }
    // The loop uses EXPECT and not ASSERT, so a failing row still gets here and the variables do
    // not leak into later tests.
    for (const char* name : {"LC_ALL", "LANGUAGE", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
}

TEST(DatePattern, FieldsQuotesAndMonthNames) {
    using Tarnwick::Utility::FormatDatePattern;
    // One-digit month and day, so that padding shows: "d.M." gives "8.6." and "dd/MM" gives
    // "08/06". The short month starts with a capital and keeps it at the front of the text, but
    // becomes "jún." after the year.
    const Tarnwick::Utility::DateParts june{2025, 6, 8, "Jún."};
    const struct {
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"MMM y", "Jún. 2025"},
        {"y. MMM", "2025. jún."},
        {"y年M月", "2025年6月"},
        {"dd/MM", "08/06"},
        {"d.M.", "8.6."},
        {"MMM 'de' y", "Jún. de 2025"},
        {"LLL y\u202f'г'.", "Jún. 2025\u202fг."},
        {"yy-MM-dd", "25-06-08"},
        {"'o''clock' d", "o'clock 8"},
        {"EEE d", " 8"},
        {"", ""},
        {"'unclosed", "unclosed"},
    };
    // Letters in quotes are copied as they are, a doubled quote gives one quote, and a quote left
    // open runs to the end. A field that is not supported leaves nothing but the text around it,
    // so "EEE d" becomes " 8" with its space.
    for (const auto& c : cases) EXPECT_EQ(FormatDatePattern(c.pattern, june), c.shown) << c.pattern;
}

TEST(SystemLanguage, UnknownAndMissingCodesGiveUnknown) {
    EXPECT_EQ(AndroidUtils::FromLocale("", ""), MySystemLanguage::Unknown);
    EXPECT_EQ(AndroidUtils::FromLocale("tlh", "US"), MySystemLanguage::Unknown);
    // Catalan is a known system language even though the game has no table for it; turning it into
    // English is a later step, not the work of this lookup.
    EXPECT_EQ(AndroidUtils::FromLocale("ca", "ES"), MySystemLanguage::Catalan);
    EXPECT_EQ(Tarnwick::Utility::ToString(MySystemLanguage::Malay), "Malay");
    EXPECT_EQ(Tarnwick::Utility::PublicPara::NativeName(LanguageEnum::Korean), "한국어");
    EXPECT_EQ(Tarnwick::Utility::PublicPara::LocalizedLangName().size(), 39u);
}

// Three starts share one folder. The phone changes from French to Japanese to German, but only the
// first start looks at it; after that the stored language decides, including one picked through
// ChangeLang.
TEST_F(LocalizationTest, AStoredChoiceOutlivesALaterChangeOfThePhonesLanguage) {
    StartApp("fr", "FR");
    EXPECT_EQ(StoredLanguage(), static_cast<int>(LanguageEnum::French));
    LocalizationManager& lang = StartApp("ja", "JP");
    EXPECT_EQ(lang.CurrentLanguage(), LanguageEnum::French);
    EXPECT_EQ(lang.GetText("hello"), "French hello");

    lang.ChangeLang(LanguageEnum::Korean);
    EXPECT_EQ(StoredLanguage(), static_cast<int>(LanguageEnum::Korean));
    EXPECT_EQ(StartApp("de", "DE").GetText("hello"), "Korean hello");
}

TEST_F(LocalizationTest, ALanguageWithoutAUsableTableFallsBackToEnglishAndStoresIt) {
    struct Case {
        LanguageEnum language;
        const char* line;
    };
    const Case cases[] = {
        {LanguageEnum::Luxembourgish, "Languages/Luxembourgish does not exist"},
        {LanguageEnum::German, "[lang] Languages_German is not a JSON object of texts"},
        {static_cast<LanguageEnum>(57), "Languages/57 does not exist"},  // a damaged settings file
    };
    LocalizationManager& lang = StartApp("fr");
    int changes = 0;
    const int id = lang.AddListener([&] { ++changes; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Going back to French first makes the fall to English a real change in each row, not a
        // leftover from the row before.
        lang.ChangeLang(LanguageEnum::French);
        // Cleared after the switch to French, so the count below covers the failing change alone.
        log.clear();
        lang.ChangeLang(c.language);
        EXPECT_EQ(Logged(c.line), 1);
        EXPECT_EQ(lang.CurrentLanguage(), LanguageEnum::English);
        EXPECT_EQ(lang.GetText("hello"), "English hello");
        EXPECT_EQ(StoredLanguage(), 0);
    }
    // Three rows with two changes each. The first French call counts although the app already
    // started in French, and a fallback tells the listeners once, not once for the failed language
    // and again for English.
    EXPECT_EQ(changes, 6);
    lang.RemoveListener(id);

    // The same holds at start-up, for a value that a damaged settings file brought in.
    Data().SettingsData.currentLanguage = 57;
    // The bad value is put straight into the loaded settings and the start is run again, so this
    // takes the start-up path and not ChangeLang.
    lang.StartUp();
    EXPECT_EQ(lang.GetText("hello"), "English hello");
}

// A missing text is logged once for each key and table, so a label that is drawn again and again
// cannot flood the log, while the key itself stays visible on the screen.
TEST_F(LocalizationTest, AMissingKeyShowsTheKeyWithOneWarning) {
    LocalizationManager& lang = StartApp("en");
    EXPECT_EQ(lang.GetText("no_such_key"), "no_such_key");
    EXPECT_EQ(lang.GetText("no_such_key"), "no_such_key");
    EXPECT_EQ(Logged("no text for key 'no_such_key' in Languages_English"), 1);
    // A new table may lack it again: that is worth a new line.
    lang.ChangeLang(LanguageEnum::French);
    EXPECT_EQ(lang.GetText("no_such_key"), "no_such_key");
    EXPECT_EQ(Logged("no text for key 'no_such_key' in Languages_French"), 1);
}

TEST_F(LocalizationTest, LocalizedTextsRenderAgainWithTheirArgumentsAfterALanguageChange) {
    // The template below names its components by text, so their readers must be registered before
    // it is instantiated.
    Engine::RegisterEngineComponents();
    Engine::TextComponentReader::Register();
    Tarnwick::SettingsComponentReaders::Register();
    LocalizationManager& lang = StartApp("en");

    // One made in code, one from a template whose text element is a child.
    Engine::Object* title = Engine::Object::CreateWith<Engine::Text>("Title");
    auto* byCode = title->AddComponent<LocalizedText>();
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "");  // no key yet: nothing shown
    byCode->SetKey("level", {"12"});
    // The argument is the number 7 in the JSON and is shown as the text "7". The button has no
    // Text of its own, so its LocalizedText writes to the one on the child "Label".
    const Engine::Template label("UI_Label", nlohmann::ordered_json::parse(R"({
        "name": "Button", "components": {"LocalizedText": {"key": "level", "args": [7]}},
        "children": [{"name": "Label", "components": {"Text": {}}}]})"));
    Engine::Object* button = label.Instantiate();
    Engine::Text* buttonText = button->Find("Label")->GetComponent<Engine::Text>();
    Engine::Object* broken = Engine::Object::CreateWith<Engine::Text>("Broken");
    broken->AddComponent<LocalizedText>()->SetKey("bad", {"x"});  // "{1}" with one argument

    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "English level 12");
    EXPECT_EQ(buttonText->GetText(), "English level 7");
    // One argument can fill only {0}, so "{1}" is shown as it stands, with a single log line to
    // tell of it.
    EXPECT_EQ(broken->GetComponent<Engine::Text>()->GetText(), "English {1}");
    EXPECT_EQ(Logged("'English {1}' does not take its 1 arguments"), 1);

    lang.ChangeLang(LanguageEnum::ChineseTW);
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "ChineseTW level 12");
    EXPECT_EQ(buttonText->GetText(), "ChineseTW level 7");

    // A copy writes to its own label, not the original's.
    Engine::Object* copy = Engine::Object::Instantiate(*button);
    // Emptying the original's label shows who writes where. If the copy still pointed at that
    // label, its own would keep the ChineseTW text after the change to Greek.
    buttonText->SetText("");
    lang.ChangeLang(LanguageEnum::Greek);
    EXPECT_EQ(copy->Find("Label")->GetComponent<Engine::Text>()->GetText(), "Greek level 7");
    EXPECT_EQ(buttonText->GetText(), "Greek level 7");

    // A destroyed text stops listening; the others go on.
    const int listeners = lang.langUpdate.ListenerCount();
    button->Destroy();
    // The destroyed button is taken away during this step, and its listener with it.
    scene->Step();
    EXPECT_EQ(lang.langUpdate.ListenerCount(), listeners - 1);
    lang.ChangeLang(LanguageEnum::Thai);
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "Thai level 12");
}

TEST_F(LocalizationTest, TheGamesContextGivesTextsAndLanguageChanges) {
    // The context is live only as long as this scope object, so it has to outlast every call
    // through GameContext below.
    const Tarnwick::GameContext::Scope live(Tarnwick::Manager::LiveContext::Make());
    LocalizationManager& lang = StartApp("en");
    int heard = 0;
    Tarnwick::ITexts& texts = Tarnwick::GameContext::Texts();
    const int id = texts.AddLanguageListener([&] { ++heard; });
    lang.ChangeLang(LanguageEnum::French);
    EXPECT_EQ(texts.GetText("no such key"), "no such key");
    texts.RemoveLanguageListener(id);
    lang.ChangeLang(LanguageEnum::English);
    // Only the change to French is heard; the one back to English comes after the listener was
    // removed.
    EXPECT_EQ(heard, 1);
}

TEST_F(LocalizationTest, TheMonthAndYearTextUsesTheTranslatedShortMonth) {
    struct Case {
        Engine::DateTime now;
        LanguageEnum language;
        const char* expected;
    };
    // The dates take the first day and the last minute of a month, where an error of one in the
    // month would show. The year 987 is written with four digits, as "0987".
    const Case cases[] = {
        {Engine::DateTime(2026, 9, 30, 23, 59), LanguageEnum::English, "English-Sept 2026"},
        {Engine::DateTime(2026, 9, 1), LanguageEnum::Japanese, "Japanese-Sept 2026"},
        {Engine::DateTime(2027, 1, 1), LanguageEnum::French, "French-Jan 2027"},
        {Engine::DateTime(987, 1, 15), LanguageEnum::English, "English-Jan 0987"},
    };
    LocalizationManager& lang = StartApp("en");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // The time is copied into the lambda, so the provider does not depend on the row after the
        // loop has moved on.
        Engine::DateTime::SetNowProvider([now = c.now] { return now; });
        // The language is changed after the clock is set, and the name in front of the month shows
        // that the text came from the new table.
        lang.ChangeLang(c.language);
        EXPECT_EQ(lang.GetDateLocalizedString(), c.expected);
    }
}

}  // namespace
}  // namespace SettingsTests
