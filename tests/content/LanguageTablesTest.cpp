// Every shipped language table must match the English one key for key, so that no screen ever falls
// back to showing a raw key, and every language on the language screen must have its flag.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// LanguageEnum order, 0 ... 38.
constexpr std::array<const char*, 39> kLanguages = {
    "English",    "French",     "German",        "Portuguese",        "Spanish",       "Italian", "Hungarian",
    "Dutch",      "Polish",     "Czech",         "Swedish",           "Romanian",      "Danish",  "Finnish",
    "Indonesian", "Norwegian",  "Bulgarian",     "Croatian",          "Estonian",      "Greek",   "Icelandic",
    "Latvian",    "Lithuanian", "Luxembourgish", "Russian",           "SerboCroatian", "Slovak",  "Slovenian",
    "Turkish",    "Ukrainian",  "Arabic",        "ChineseSimplified", "ChineseTW",     "Hindi",   "Japanese",
    "Korean",     "Malay",      "Thai",          "Vietnamese"};

// Resolves into the source tree, so these tests check the tables and flags as they are checked in,
// not a built copy of them.
fs::path AssetDir(const char* sub) {
    return fs::path(DROVAK_SOURCE_DIR) / "assets" / sub;
}

// A file that can't be opened reads as an empty string; for a table that then fails the parse and
// is reported as not being a JSON object.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A parsed table, or a failure message naming the file.
struct Table {
    // Holds the string entries only; a key with any other value goes into error instead.
    std::map<std::string, std::string> texts;
    // Empty means the table is usable. Callers assert on that before they look at texts.
    std::string error;
};

// Hands trouble back as text instead of asserting, because gtest's ASSERT macros work only in
// functions that return void.
Table LoadTable(const std::string& name) {
    Table table;
    const fs::path path = AssetDir("languages") / (name + ".json");
    if (!fs::exists(path)) {
        table.error = path.string() + " does not exist";
        return table;
    }
    // With false as the last argument, malformed JSON gives a discarded value instead of an
    // exception.
    const auto json = nlohmann::json::parse(ReadFile(path), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        table.error = path.string() + " is not a JSON object";
        return table;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            // Appended, not assigned, so one load names every key with a wrong type.
            table.error += key + " is not a string; ";
            continue;
        }
        table.texts[key] = value.get<std::string>();
    }
    return table;
}

// The {0}, {1:D2} ... placeholders of a text, counted, so a doubled or dropped one shows up.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Digits are required: {0} and {1:D2} match, while {} and {name} do not and are left for
    // BracesBalanced to reject.
    static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    // The multiset is sorted, so a translation may reorder its placeholders: "{1} / {0}" and "{0}
    // / {1}" give equal sets, while "{0} {0}" differs from "{0}".
    return found;
}

// Each item is followed by a space, the last one too, so expected strings must end in one; an
// empty set gives an empty string.
std::string Join(const std::multiset<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += item + " ";
    return out;
}

// Stray braces would make the formatter throw at run time, so only whole placeholders may use them.
bool BracesBalanced(const std::string& text) {
    // Must stay the same pattern as in Placeholders, or the two checks would disagree on what a
    // placeholder is.
    static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
    // "{0} of {1" leaves " of {1" and fails. Doubled braces fail as well: "{{0}}" leaves "{}".
    const std::string rest = std::regex_replace(text, pattern, "");
    return rest.find('{') == std::string::npos && rest.find('}') == std::string::npos;
}

// Empty fixture that only carries the language name. Its suite name differs from LanguageTables
// because gtest does not let plain and parameterised tests share a suite.
class LanguageTable : public testing::TestWithParam<const char*> {};

// The other tables are compared with English, so a key absent from all of them would pass there;
// this list is what catches it.
TEST(LanguageTables, EnglishIsCompleteAndWellFormed) {
    const Table english = LoadTable("English");
    ASSERT_TRUE(english.error.empty()) << english.error;
    // Keys the game's code looks up by name.
    for (const char* key : {"level",
                            "move",
                            "time",
                            "hint_noad",
                            "hint_addpipe",
                            "hint_cant_tap",
                            "hint_no_hint",
                            "dc_locked",
                            "dc_unlocked",
                            "guide_1",
                            "guide_2",
                            "presenting_solution",
                            "next",
                            "claim",
                            "wins",
                            "dailychallenge_rwd_info",
                            "revive_subtitle",
                            "autoContinue",
                            "rank_reward_rank",
                            "rank_reward_rwd",
                            "notnow",
                            "cancel",
                            "sharetext",
                            "Jan",
                            "Feb",
                            "Mar",
                            "Apr",
                            "May",
                            "Jun",
                            "Jul",
                            "Aug",
                            "Sept",
                            "Oct",
                            "Nov",
                            "Dec"})
        EXPECT_EQ(english.texts.count(key), 1u) << "English lacks " << key;
    // Fixes the arguments in the reference text, which the comparison with English then carries
    // over to each translation.
    EXPECT_EQ(Join(Placeholders(english.texts.at("level"))), "{0} ");
    EXPECT_EQ(Join(Placeholders(english.texts.at("revive_subtitle"))), "{0} {1} ");
}

// English runs through this too. Its comparison with itself is trivial, but the checks for blank
// texts and stray braces still count.
TEST_P(LanguageTable, HasTheEnglishKeysAndPlaceholders) {
    const std::string name = GetParam();
    const Table english = LoadTable("English");
    ASSERT_TRUE(english.error.empty()) << english.error;
    const Table table = LoadTable(name);
    ASSERT_TRUE(table.error.empty()) << table.error;

    // Finds missing keys; the loop after it finds extra ones, and together they require equal key
    // sets. Failures here don't stop the test, so one run lists every gap.
    for (const auto& [key, text] : english.texts) {
        const auto found = table.texts.find(key);
        if (found == table.texts.end()) {
            ADD_FAILURE() << name << " lacks " << key;
            continue;
        }
        const std::string& translated = found->second;
        // Text made only of whitespace counts as empty too.
        EXPECT_FALSE(translated.find_first_not_of(" \t\r\n") == std::string::npos)
            << name << "." << key << " is empty";
        EXPECT_EQ(Join(Placeholders(translated)), Join(Placeholders(text)))
            << name << "." << key << ": " << translated;
        // Needed beside the placeholder comparison, which ignores loose braces: "{0} {" yields the
        // same set as "{0}".
        EXPECT_TRUE(BracesBalanced(translated)) << name << "." << key << " has a stray brace: " << translated;
    }
    for (const auto& entry : table.texts)
        EXPECT_EQ(english.texts.count(entry.first), 1u) << name << " has the unknown key " << entry.first;
}

TEST_P(LanguageTable, HasAFlag) {
    const fs::path flag = AssetDir("flags") / (std::string(GetParam()) + ".svg");
    ASSERT_TRUE(fs::exists(flag)) << flag;
    const std::string svg = ReadFile(flag);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << flag;
    // A literal text match, so the same box written with other spacing or quotes fails.
    EXPECT_NE(svg.find("viewBox=\"0 0 60 40\""), std::string::npos) << flag << " is not drawn at 3:2";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTable, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Becomes part of the test's name, so entries of kLanguages must be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param);
                         });

// The reverse of the parameterised tests, which visit only listed names and would never open a
// leftover or misspelt table. Subfolders are not searched.
TEST(LanguageTables, NoTableOutsideTheLanguageList) {
    const std::set<std::string> known(kLanguages.begin(), kLanguages.end());
    for (const auto& entry : fs::directory_iterator(AssetDir("languages"))) {
        if (entry.path().extension() == ".json") {
            EXPECT_EQ(known.count(entry.path().stem().string()), 1u)
                << entry.path() << " is no language of the game";
        }
    }
}

}  // namespace
