// The player's records on disk: what a new player starts with, every record read back as written and
// under the names a person reading the files expects, older and damaged files, and the small helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "DataTestRig.h"
#include "data/DataUtils.h"
#include "data/experiment/Exp10100.h"
#include "data/records/DailyChallengeSave.h"
#include "data/records/MoveJson.h"
#include "engine/core/DateTime.h"

namespace {

using namespace Tarnwick::Data;
using DataTests::DataTestRig;
using Tarnwick::Experiment::Exps::Exp10100;
using Tarnwick::Experiment::Exps::Exp10200;
using Tarnwick::Manager::DataManager;

// Every field differs from its default (level 37 against 1, undo 1 against 5, and so on), so a
// field lost in saving or reading cannot go unnoticed. The settings, shop and date samples keep to
// the same rule.
UserData SampleUser() {
    return {37, 1, 0, 4, 9, 0.75f, 1234, true, true};
}
SettingsData SampleSettings() {
    return {false, false, 14, true, false};
}
ShopData SampleShop() {
    return {3, 2, {0, 3, 5}, {0, 2}, 4};
}
DateData SampleDate() {
    return {638'700'000'000'000'000};
}

// Leaves the pointers SelectedDayData, TodayData and ThisMonth unset: they are working state for a
// run and are not among the saved fields.
DailyChallengeData SampleDaily() {
    DailyChallengeData data;
    data.bronze = 2;
    data.silver = 1;
    data.golden = 1;
    data.daysData["2025-05-14"] = {1, 1, 1};
    data.daysData["2025-05-15"] = {0, 1, 0};
    data.monthsData["20255"] = {4, 1, 6, 31};
    data.lastEnterTime = 638'800'000'000'000'000;
    return data;
}

// Two npcs with fractional scores, so that both the list order and the fractions have to survive
// the file.
RankData SampleRank() {
    RankData data;
    data.week = 638'790'000'000'000'000;
    data.hoursInWeek = 53;
    data.player = {"Tarn", 12, "France", 7};
    data.npcs = {{"Ann", 40.5f, "USA"}, {"Luc", 3.25f, "France"}};
    data.rankReward = {true, 3, 500};
    data.lastLevelCounted = 41;
    return data;
}

// A board for the file format only: colours 1 and 2 have three units each, which no playable level
// has. Reading the record does not judge the board; that happens when SaveHandler puts it back.
NormalSave SampleNormal() {
    return {true, {0, 0, 1, 2, 0, 1, 2, 2, 0, 0, 0, 1}, 37, {{2, 1, 1, false}, {0, 2, 1, true}}};
}

DailyChallengeSave SampleDailySave() {
    DailyChallengeSave save;
    // Assigns just the NormalSave part of the daily record, which inherits from it. The level set
    // next therefore has to come after, or 37 would overwrite 120.
    static_cast<NormalSave&>(save) = SampleNormal();
    save.level = 120;
    save.maxMove = 19;
    save.revived = true;
    save.timeLeft = 42;
    save.unlockedHint = true;
    return save;
}

// Serves both experiment types, which share these three fields. For Exp10200, group 1 reads as "A"
// and content 2 as "new_ui_Brazil".
template <class T>
T SampleExp() {
    T exp;
    exp.group = 1;
    exp.content = 2;
    exp.Closed = true;
    return exp;
}

// Overload resolution prefers this plain function to the template below for daily data. It
// compares the saved form and the saved fields and leaves out the working pointers, which differ
// between two objects even when their records are equal.
void ExpectSame(const DailyChallengeData& a, const DailyChallengeData& b) {
    EXPECT_EQ(nlohmann::json(a), nlohmann::json(b));
    EXPECT_EQ(a.daysData, b.daysData);
    EXPECT_EQ(a.monthsData, b.monthsData);
    EXPECT_EQ(std::tie(a.bronze, a.silver, a.golden, a.lastEnterTime),
              std::tie(b.bronze, b.silver, b.golden, b.lastEnterTime));
}
template <class T>
void ExpectSame(const T& a, const T& b) {
    EXPECT_EQ(a, b);
}

// Returned as a set, so the order of fields in the file does not matter, while a missing or an
// additional name makes the comparison fail.
std::set<std::string> KeysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// Writes the sample, checks the file holds it under the type's name with exactly these field names,
// and reads it back in a new run.
template <class T>
void RoundTrip(DataTestRig& rig, const T& sample, const std::set<std::string>& fields) {
    SCOPED_TRACE(std::string(T::kRecordName));
    // Needs a folder in which this type has not been saved yet, so a second round trip of the same
    // type within one test would fail here.
    EXPECT_FALSE(DataManager::CheckData<T>());
    DataManager::SaveData(sample);
    EXPECT_TRUE(DataManager::CheckData<T>());
    EXPECT_EQ(DataManager::TypePath<T>(), std::string(T::kRecordName) + ".json");
    const auto file = nlohmann::json::parse(rig.FileText(T::kRecordName));
    // The json object is const, and indexing a const object with a key it lacks is undefined
    // behaviour, so this has to stop the helper first. ASSERT returns from the helper only; the
    // calling test goes on with its next record.
    ASSERT_TRUE(file.contains(std::string(T::kRecordName)));
    EXPECT_EQ(KeysOf(file[std::string(T::kRecordName)]), fields);
    ExpectSame(DataManager::ReadData<T>(), sample);
    EXPECT_TRUE(DataManager::DeleteData<T>());
    // Once the file is deleted a read gives the default record, which also shows that the read
    // before it came from the file and not from a copy in memory.
    ExpectSame(DataManager::ReadData<T>(), T{});
    // Puts the file back for the caller, which goes on to look at the nested names and then starts
    // a new run on these files.
    DataManager::SaveData(sample);
}

class RecordsTest : public DataTestRig {};

TEST_F(RecordsTest, ANewPlayerStartsFromTheDefaultsAndOnlyTheFirstStartIsTheFirstLaunch) {
    DataManager& data = StartApp();
    EXPECT_TRUE(data.FirstLaunch);
    EXPECT_TRUE(data.CanSave);
    EXPECT_EQ(data.UserData, (UserData{1, 5, 2, 2, 5, 0.0f, 0, false, false}));
    EXPECT_EQ(data.SettingsData, (SettingsData{true, true, -1, false, true}));
    EXPECT_EQ(data.ShopData, (ShopData{0, 0, {0}, {0}, 0}));
    EXPECT_TRUE(data.DailyChallengeData.daysData.empty());
    EXPECT_TRUE(data.DailyChallengeData.monthsData.empty());
    EXPECT_EQ(data.DailyChallengeData.lastEnterTime, 0);
    EXPECT_EQ(data.RankData, RankData{});
    EXPECT_TRUE(data.RankData.npcs.empty());
    EXPECT_EQ(data.DateData.lastTimeLogin, 0);
    // Level -1 marks a save that belongs to no level.
    EXPECT_EQ(data.SaveHandler.NormalSave, (NormalSave{false, {}, -1, {}}));
    EXPECT_EQ(data.SaveHandler.DailyChallengeSave, DailyChallengeSave{});
    EXPECT_EQ(data.SaveHandler.DailyChallengeSave.level, -1);
    EXPECT_EQ(data.Exp10200, nullptr);
    EXPECT_TRUE(log.empty());  // missing files are not news
    // The marker that ends the first launch is stored during the first start itself, without
    // waiting for a save.
    EXPECT_EQ(Engine::Preferences::Default().GetInt("FirstLaunch"), 1);

    // Each StartApp destroys the manager and points Preferences at the folder again, so the later
    // runs depend on the stored marker and not on anything in memory.
    for (int run = 0; run < 2; ++run) EXPECT_FALSE(StartApp().FirstLaunch);
}

TEST_F(RecordsTest, EveryRecordReadsBackAsWrittenUnderItsOwnFieldNames) {
    // The round trips go through static functions of DataManager, before any manager exists in
    // this test. What they leave on disk is what StartApp reads further down.
    RoundTrip(*this, SampleUser(),
              {"level", "undo", "addPipe", "tap", "hint", "giftPercent", "coins", "reviewed", "dcUnlocked"});
    RoundTrip(*this, SampleSettings(),
              {"sound", "vibration", "currentLanguage", "colorSymbols", "deadEndWarning"});
    RoundTrip(*this, SampleShop(),
              {"currentPipeSkin", "currentBackground", "unlockedPipeSkins", "unlockedBackgrounds",
               "canShowGuideCount"});
    // The exact key set also proves that no working state, such as TodayData, gets into the file.
    RoundTrip(*this, SampleDaily(),
              {"bronze", "silver", "golden", "daysData", "monthsData", "lastEnterTime"});
    RoundTrip(*this, SampleRank(),
              {"week", "hoursInWeek", "player", "npcs", "rankReward", "lastLevelCounted"});
    RoundTrip(*this, SampleDate(), {"lastTimeLogin"});
    RoundTrip(*this, SampleNormal(), {"addPipeOrNot", "ids", "level", "moves"});
    // The inherited fields lie beside the daily ones in one flat object, not in a nested
    // NormalSave.
    RoundTrip(*this, SampleDailySave(),
              {"addPipeOrNot", "ids", "level", "moves", "maxMove", "revived", "timeLeft", "unlockedHint"});
    RoundTrip(*this, SampleExp<Exp10100>(), {"group", "content", "Closed"});
    RoundTrip(*this, SampleExp<Exp10200>(), {"group", "content", "Closed"});

    // The nested records keep their own names too.
    const auto rank = nlohmann::json::parse(FileText("RankData"))["RankData"];
    EXPECT_EQ(KeysOf(rank["player"]), (std::set<std::string>{"name", "score", "country", "rank"}));
    EXPECT_EQ(KeysOf(rank["npcs"][0]), (std::set<std::string>{"name", "score", "country"}));
    EXPECT_EQ(KeysOf(rank["rankReward"]), (std::set<std::string>{"canGet", "rank", "coin"}));
    const auto daily = nlohmann::json::parse(FileText("DailyChallengeData"))["DailyChallengeData"];
    EXPECT_EQ(KeysOf(daily["daysData"]["2025-05-14"]),
              (std::set<std::string>{"passed", "unlocked", "crown"}));
    EXPECT_EQ(KeysOf(daily["monthsData"]["20255"]),
              (std::set<std::string>{"Crowns", "Trophies", "Wins", "TotalDays"}));
    const auto normal = nlohmann::json::parse(FileText("NormalSave"))["NormalSave"];
    // Compares a whole move, so its four names and their order in the struct are both fixed: {0,
    // 2, 1, true} is from, to, count and tap.
    EXPECT_EQ(normal["moves"][1], (nlohmann::json{{"from", 0}, {"to", 2}, {"count", 1}, {"tap", true}}));

    // A new run reads them all into the manager.
    DataManager& data = StartApp();
    EXPECT_EQ(data.UserData, SampleUser());
    EXPECT_EQ(data.SettingsData, SampleSettings());
    EXPECT_EQ(data.ShopData, SampleShop());
    ExpectSame(data.DailyChallengeData, SampleDaily());
    EXPECT_EQ(data.RankData, SampleRank());
    EXPECT_EQ(data.DateData, SampleDate());
    EXPECT_EQ(data.SaveHandler.NormalSave, SampleNormal());
    EXPECT_EQ(data.SaveHandler.DailyChallengeSave, SampleDailySave());
}

TEST_F(RecordsTest, AnOlderFileKeepsTheDefaultsOfFieldsItLacksAndIgnoresFieldsItDoesNotKnow) {
    // Only level and coins come from this file; undo, addPipe, tap and hint must keep 5, 2, 2 and
    // 5. The unknown field holds a list, so its type must not matter either.
    WriteFile("UserData", R"({"UserData": {"level": 12, "coins": 80, "oldField": [1, 2]}})");
    WriteFile("ShopData", R"({"ShopData": {"currentPipeSkin": 2}, "Other": 1})");
    WriteFile("SettingsData",
              R"({"SettingsData": {"sound": false, "vibration": true, "currentLanguage": 3}})");
    // The move has nothing but from, so defaults also apply inside list elements: it reads as {1,
    // 0, 0, false}.
    WriteFile("DailyChallengeSave",
              R"({"DailyChallengeSave": {"ids": [0,0,0,1], "level": 9, "moves": [{"from": 1}]}})");
    DataManager& data = StartApp();
    EXPECT_EQ(data.UserData, (UserData{12, 5, 2, 2, 5, 0.0f, 80, false, false}));
    EXPECT_EQ(data.ShopData, (ShopData{2, 0, {0}, {0}, 0}));
    EXPECT_EQ(data.SettingsData, (SettingsData{false, true, 3, false, true}));
    const DailyChallengeSave& daily = data.SaveHandler.DailyChallengeSave;
    EXPECT_EQ(daily.level, 9);
    EXPECT_EQ(daily.maxMove, 0);
    EXPECT_EQ(daily.moves, (std::vector<Move>{{1, 0, 0, false}}));
    // Missing or unknown fields are no damage: nothing is set aside and nothing is logged.
    EXPECT_EQ(DamagedFiles(), 0);
    EXPECT_TRUE(log.empty());
}

// Each damaged UserData file: the record starts afresh, the file is kept aside with a log line, and
// every other record is read as it was.
TEST_F(RecordsTest, ADamagedRecordFileIsKeptAsideAndOnlyThatRecordStartsFromItsDefaults) {
    // Types are checked strictly, without conversion: 2.5 is not cut to 2, 1 is not taken for
    // true, and 99999999999 is beyond the 2147483647 of a 32-bit int. In "\x02garbage" the escape
    // ends at g because g is no hex digit; a letter from a to f there would become part of the
    // number.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"cut short", R"({"UserData": {"level": 12, "co)"},
        {"not JSON", "\x01\x02garbage"},
        {"an empty file", ""},
        {"a list at the top", "[1, 2, 3]"},
        {"no record under its key", R"({"SettingsData": {"sound": false}})"},
        {"the record is a number", R"({"UserData": 7})"},
        {"a text where a number belongs", R"({"UserData": {"level": "twelve"}})"},
        {"a fraction where a count belongs", R"({"UserData": {"coins": 2.5}})"},
        {"a number too large", R"({"UserData": {"coins": 99999999999}})"},
        {"a number where true/false belongs", R"({"UserData": {"reviewed": 1}})"},
        {"null for a field", R"({"UserData": {"level": null}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the damaged copy of the previous case, since the count below has to be
        // exactly 1. The folder itself goes too and is made again before anything is saved.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        log.clear();
        DataManager::SaveData(SampleSettings());
        DataManager::SaveData(SampleRank());
        DataManager::SaveData(SampleNormal());
        // Has to be in place before StartApp, because the manager reads its records while it
        // starts.
        WriteFile("UserData", c.text);

        DataManager& data = StartApp();
        EXPECT_EQ(data.UserData, UserData{});
        EXPECT_EQ(data.SettingsData, SampleSettings());
        EXPECT_EQ(data.RankData, SampleRank());
        EXPECT_EQ(data.SaveHandler.NormalSave, SampleNormal());
        EXPECT_EQ(DamagedFiles(), 1);
        // The damaged file was moved away and not just copied, so no record is left under its own
        // name.
        EXPECT_FALSE(DataManager::CheckData<UserData>());
        EXPECT_TRUE(Logged("UserData is damaged"));

        // The next save writes a sound file again; the damaged copy stays for whoever wants to look.
        data.SaveAll();
        // SaveAll has written the defaults that the run started with, and reading them back sets
        // nothing more aside.
        EXPECT_EQ(DataManager::ReadData<UserData>(), UserData{});
        EXPECT_EQ(DamagedFiles(), 1);
    }
}

TEST_F(RecordsTest, DamageDeepInsideANestedRecordCountsAsDamage) {
    // One bad value gives up the whole record: Ann's name is readable, yet no npc is kept. 1e300
    // is valid JSON and fits a double, but lies far beyond the largest float, about 3.4e38.
    const struct {
        const char* record;
        const char* text;
    } cases[] = {
        {"RankData", R"({"RankData": {"npcs": [{"name": "Ann", "score": 1e300}]}})"},
        {"RankData", R"({"RankData": {"player": []}})"},
        {"DailyChallengeData", R"({"DailyChallengeData": {"daysData": {"2025-05-14": {"passed": "yes"}}}})"},
        {"DailyChallengeData", R"({"DailyChallengeData": {"monthsData": [1]}})"},
        {"NormalSave", R"({"NormalSave": {"moves": [{"from": 1, "tap": "no"}]}})"},
        {"NormalSave", R"({"NormalSave": {"ids": [0, 1.5]}})"},
    };
    // The cases share one folder. Each damaged file is moved out of the way at the start, so the
    // next case finds no record left by the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(c.record, c.text);
        DataManager& data = StartApp();
        EXPECT_FALSE(Engine::SaveStore::Default().Exists(c.record));
        EXPECT_TRUE(Logged(std::string(c.record) + " is damaged"));
        // All three records are checked in each case: one is the damaged one, and the other two
        // have no file, so all must hold defaults.
        EXPECT_EQ(data.RankData, RankData{});
        EXPECT_TRUE(data.DailyChallengeData.daysData.empty());
        EXPECT_EQ(data.SaveHandler.NormalSave, NormalSave{});
    }
}

TEST_F(RecordsTest, SavingNothingStoresNothing) {
    // A typed pointer picks the overload of SaveData that takes a pointer. Null there means no
    // experiment, and no file is made for it.
    const Exp10200* none = nullptr;
    DataManager::SaveData(none);
    EXPECT_FALSE(DataManager::CheckData<Exp10200>());
    Exp10200 exp = SampleExp<Exp10200>();
    DataManager::SaveData(&exp);
    EXPECT_EQ(DataManager::ReadData<Exp10200>().ContentName(), "new_ui_Brazil");
    EXPECT_EQ(DataManager::ReadData<Exp10200>().GroupName(), "A");
    exp.content = 9;  // from a later version of the app
    EXPECT_EQ(exp.ContentName(), "");
}

TEST_F(RecordsTest, ACloneSharesNothingWithItsSource) {
    std::vector<Move> moves{{0, 1, 2, false}, {3, 0, 1, true}};
    std::vector<Move> copy = Tarnwick::Utility::DataUtils::Clone(moves);
    EXPECT_EQ(copy, moves);
    // Changing an element of the copy would show in the source if both shared storage; the source
    // keeps its count of 2.
    copy[0].count = 4;
    EXPECT_EQ(moves[0].count, 2);

    std::vector<RankData::Npc> npcs = SampleRank().npcs;
    auto npcCopy = Tarnwick::Utility::DataUtils::Clone(npcs);
    EXPECT_EQ(npcCopy, npcs);
    // The score is held as 40.5, and GetScore answers with the whole number 40.
    EXPECT_EQ(npcCopy[0].GetScore(), 40);
    EXPECT_TRUE(Tarnwick::Utility::DataUtils::Clone(std::vector<int>{}).empty());
}

TEST(DailyChallengeData, ACopysWorkingStatePointsIntoItsOwnDays) {
    DailyChallengeData data = SampleDaily();
    // The pointers lead into the maps of data itself. Copied as they are, they would still lead
    // into data and not into the copy.
    data.SelectedDayData = &data.daysData["2025-05-15"];
    data.TodayData = &data.daysData["2025-05-14"];
    data.ThisMonth = &data.monthsData["20255"];
    DailyChallengeData copy = data;
    ASSERT_NE(copy.SelectedDayData, nullptr);
    // A write through the copy's pointer has to land in the copy's own map: passed turns 1 there
    // and stays 0 in the source.
    copy.SelectedDayData->passed = 1;
    EXPECT_EQ(copy.daysData["2025-05-15"].passed, 1);
    EXPECT_EQ(data.daysData["2025-05-15"].passed, 0);
    EXPECT_EQ(copy.TodayData, &copy.daysData["2025-05-14"]);
    EXPECT_EQ(copy.ThisMonth, &copy.monthsData["20255"]);
    // Percent is Wins over TotalDays, here 6 / 31, a share between 0 and 1 and not a figure out of
    // 100.
    EXPECT_FLOAT_EQ(copy.ThisMonth->Percent(), 6.0f / 31.0f);
    EXPECT_EQ(DCMonthData{}.Percent(), 0.0f);
}

TEST_F(RecordsTest, TheDailyDotShowsOnceADayForAnOpenUnwonChallenge) {
    // Fixes the clock at mid-afternoon, so that midnight and the current time are different ticks
    // on the same day.
    Engine::DateTime::SetNowProvider([] { return Engine::DateTime(2025, 5, 14, 15, 30); });
    const std::int64_t midnight = Engine::DateTime(2025, 5, 14).Ticks();
    // Each hidden case breaks a single condition. Level 11 shows the dot and level 10 does not. A
    // last visit one tick before midnight counts as yesterday, and one at midnight itself counts
    // as today.
    const struct {
        const char* what;
        bool hasToday;
        int passed;
        int level;
        std::int64_t lastEnter;
        bool shows;
    } cases[] = {
        {"open, unwon, not seen today", true, 0, 11, midnight - 1, true},
        {"never opened", true, 0, 200, 0, true},
        {"today's record not made yet", false, 0, 11, 0, false},
        {"today already won", true, 1, 11, 0, false},
        {"challenge still locked", true, 0, 10, 0, false},
        {"calendar opened today", true, 0, 11, midnight, false},
    };
    DataManager& data = StartApp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The key is no real date, and need not be: the dot follows the TodayData pointer. The
        // entry has to be made before the pointer is taken on the next line.
        data.DailyChallengeData.daysData["today"] = {c.passed, 1, 0};
        data.DailyChallengeData.TodayData = c.hasToday ? &data.DailyChallengeData.daysData["today"] : nullptr;
        data.UserData.level = c.level;
        data.DailyChallengeData.lastEnterTime = c.lastEnter;
        EXPECT_EQ(data.DotCanShow(), c.shows);
    }
    // The clock provider is shared by the whole process and the rig does not reset it, so it would
    // reach later tests. The loop uses EXPECT and not ASSERT, so a failed case still gets here.
    Engine::DateTime::SetNowProvider({});
}

}  // namespace

// A desktop that asks for high contrast turns the colour symbols on at the very first start only.
TEST_F(RecordsTest, HighContrastTurnsColourSymbolsOnAtTheFirstStart) {
    // The text is copied at once, because the pointer from getenv may no longer be valid after
    // setenv. From here on the pointer only tells whether the variable was set.
    const char* previous = std::getenv("GTK_THEME");
    const std::string kept = previous ? previous : "";
    // Set before StartApp, since the theme is looked at during the start. The 1 lets it replace a
    // value that is already there.
    setenv("GTK_THEME", "HighContrast", 1);
    DataManager& first = StartApp();
    // The default is false, so true can only come from the theme.
    EXPECT_TRUE(first.SettingsData.colorSymbols);
    EXPECT_TRUE(Logged("colour symbols are on"));
    first.SettingsData.colorSymbols = false;
    // Saved before the next StartApp, which destroys this manager and leaves first dangling.
    // GTK_THEME still asks for high contrast at that start, so only the saved choice can keep the
    // symbols off.
    DataManager::SaveData(first.SettingsData);
    // The player's choice stands on later starts.
    EXPECT_FALSE(StartApp().SettingsData.colorSymbols);
    // A variable that was unset is removed again and not set to an empty text, which programs can
    // tell apart.
    if (previous)
        setenv("GTK_THEME", kept.c_str(), 1);
    else
        unsetenv("GTK_THEME");
}
