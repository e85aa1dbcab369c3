/*
 * Exercises saving of JSON records and preferences against real files in temporary folders. A
 * record goes through to_json into a file named after it and comes back through from_json; the
 * tests then look at the folder itself for leftover, renamed or replaced files. Failures show up
 * as false or empty results plus a [save] line on stderr, which is captured. Several tests put
 * damaged or half-finished files in place by hand, so they depend on the store's file names and
 * layout.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"

namespace {

using Engine::Preferences;
using Engine::SaveStore;
using EngineTests::IoTestFolder;

struct RecordForTest {
    int level = 1;
    std::vector<int> ids;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the same namespace as RecordForTest.
void to_json(nlohmann::json& j, const RecordForTest& r) {
    j = {{"level", r.level}, {"ids", r.ids}};
}
// at() throws on a missing key and get_to on a wrong type. That is how a file with valid JSON but
// a text level comes to count as damaged.
void from_json(const nlohmann::json& j, RecordForTest& r) {
    j.at("level").get_to(r.level);
    j.at("ids").get_to(r.ids);
}

// Directory iteration has no fixed order, so the names are sorted to allow comparison with a
// literal list. Subfolders are listed by name but not entered.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveStoreTest, TypedRecordsRoundTripAndReplaceAtomically) {
    IoTestFolder folder;
    SaveStore store(folder.Path() / "data");  // created on first write
    EXPECT_FALSE(store.Exists("UserData"));
    EXPECT_FALSE(store.Load<RecordForTest>("UserData"));

    ASSERT_TRUE(store.Save("UserData", RecordForTest{37, {1, 1, 2, 0}}));
    ASSERT_TRUE(store.Save("UserData", RecordForTest{38, {2}}));
    EXPECT_TRUE(store.Exists("UserData"));
    auto loaded = store.Load<RecordForTest>("UserData");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 38);
    EXPECT_EQ(loaded->ids, std::vector<int>{2});
    // The record sits under its key, and no temporary file is left behind.
    EXPECT_EQ(nlohmann::json::parse(IoTestFolder::Read(store.PathOf("UserData")))["UserData"]["level"], 38);
    EXPECT_EQ(FilesIn(store.Folder()), std::vector<std::string>{"UserData.json"});

    EXPECT_TRUE(store.Delete("UserData"));
    EXPECT_FALSE(store.Exists("UserData"));
    EXPECT_FALSE(store.Delete("UserData"));
}

TEST(SaveStoreTest, AFailedWriteKeepsThePreviousRecord) {
    IoTestFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save("ShopData", RecordForTest{5, {}}));
    // A folder squatting on the temporary file's name makes the write fail before the rename.
    std::filesystem::create_directory(store.PathOf("ShopData").string() + ".tmp-" +
                                      std::to_string(::getpid()));
    testing::internal::CaptureStderr();
    // The folder made above must match the temporary name the store uses, the record file plus
    // .tmp- and the process id. With another name the save would succeed and this check would
    // fail.
    EXPECT_FALSE(store.Save("ShopData", RecordForTest{6, {}}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[save] ShopData: cannot create"),
              std::string::npos);
    EXPECT_EQ(store.Load<RecordForTest>("ShopData")->level, 5);
}

TEST(SaveStoreTest, DamagedFilesAreMovedAsideAndReadAsMissing) {
    // The binary case passes its length, 9, because the text starts with a zero byte and would
    // otherwise be taken as empty. The last case parses as JSON and fails only when converted to
    // the record.
    const struct {
        std::string content;
        const char* why;
    } cases[] = {
        {"{\"UserData\": {\"level\": 3", "truncated"},
        {std::string("\x00\x01garbage", 9), "binary"},
        {"[1, 2]", "not an object"},
        {"{\"UserData\": {\"level\": \"three\", \"ids\": []}}", "wrong field type"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so the file counts below start from nothing.
        IoTestFolder folder;
        SaveStore store(folder.Path());
        folder.Write("UserData.json", c.content);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.Load<RecordForTest>("UserData")) << c.why;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("[save] UserData is damaged"), std::string::npos) << c.why << ": " << log;
        EXPECT_FALSE(store.Exists("UserData")) << c.why;
        const auto files = FilesIn(folder.Path());
        ASSERT_EQ(files.size(), 1u) << c.why;
        // rfind with position 0 can match only at the start, which makes this a prefix test; what
        // follows the prefix is left open.
        EXPECT_EQ(files[0].rfind("UserData.json.damaged-", 0), 0u) << files[0];
        // The game carries on: the next save writes a fresh record beside the kept one.
        EXPECT_TRUE(store.Save("UserData", RecordForTest{}));
        // The fresh UserData.json and the damaged file that was moved aside.
        EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);
    }
}

// Records written together: all of them land and the journal goes; a journal a crash left behind is
// replayed at the next start, before anything reads a record; a damaged one is kept aside.
TEST(SaveStoreTest, RecordsWrittenTogetherLandTogetherEvenAfterACrash) {
    IoTestFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.WriteTogether({{"UserData", nlohmann::json(RecordForTest{2, {}})},
                                     {"RankData", nlohmann::json(RecordForTest{1, {1}})}}));
    // The journal is gone once both records are written, so completing pending writes right after
    // finds nothing and returns 0.
    EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"RankData.json", "UserData.json"}));
    EXPECT_EQ(store.CompletePending(), 0);

    // Killed after the journal, before the records: the old UserData, no RankData yet.
    folder.Write("Journal.json",
                 R"({"Journal": [{"name": "UserData", "value": {"level": 3, "ids": []}},
                                 {"name": "RankData", "value": {"level": 2, "ids": [1, 1]}}]})");
    testing::internal::CaptureStderr();
    // A new store on the same folder plays the part of the next start. It returns the number of
    // records replayed, here the two in the journal.
    EXPECT_EQ(SaveStore(folder.Path()).CompletePending(), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("completed an interrupted write of 2 records"),
              std::string::npos);
    // Read through the store made before the replay, so it has to see what another store wrote to
    // the folder.
    EXPECT_EQ(store.Load<RecordForTest>("UserData")->level, 3);
    EXPECT_EQ(store.Load<RecordForTest>("RankData")->ids, (std::vector<int>{1, 1}));
    EXPECT_FALSE(std::filesystem::exists(store.PathOf("Journal")));

    // In turn: an object where a list belongs, an entry with a path as its name, an entry that
    // names the journal itself, and text that is cut off.
    for (const char* damaged : {R"({"Journal": {"name": "UserData"}})", R"({"Journal": [{"name": "../x"}]})",
                                R"({"Journal": [{"name": "Journal", "value": []}]})", "{\"Journal\": ["}) {
        SCOPED_TRACE(damaged);
        folder.Write("Journal.json", damaged);
        testing::internal::CaptureStderr();
        EXPECT_EQ(store.CompletePending(), 0);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("[save] Journal is damaged"),
                  std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(store.PathOf("Journal")));
        // Still the value from the replay above: a refused journal changes no record.
        EXPECT_EQ(store.Load<RecordForTest>("UserData")->level, 3);
    }
}

TEST(SaveStoreTest, RecordNamesNeverBecomePaths) {
    IoTestFolder folder;
    SaveStore store(folder.Path() / "data");
    // Single dots, dashes and underscores are fine inside a name, as my-record_2.v1 shows, but a
    // leading dot and two dots in a row are refused.
    for (const char* name :
         {"", "..", "../UserData", "a/b", "a\\b", ".hidden", "x..y", "/etc/passwd", "c:d", "tab\tname"}) {
        EXPECT_FALSE(SaveStore::IsValidName(name)) << name;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.Write(name, "k", 1)) << name;
        EXPECT_FALSE(store.Read(name, "k")) << name;
        EXPECT_FALSE(store.Exists(name));
        testing::internal::GetCapturedStderr();
    }
    for (const char* name : {"UserData", "Exp10200", "DailyChallengeSave", "my-record_2.v1"})
        EXPECT_TRUE(SaveStore::IsValidName(name)) << name;
    // From the data folder, ../UserData would end up exactly here, so this shows that nothing was
    // written one level up.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "UserData.json"));
}

TEST(SaveStoreTest, DataFolderFollowsTheOptionThenXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv may invalidate the pointer getenv returned; afterwards the old
    // pointer serves only as a test for null.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // A folder given by the caller is used as it is, while the XDG and home locations get the
    // application's own folder appended.
    EXPECT_EQ(SaveStore::ResolveDataFolder("/tmp/d"), std::filesystem::path("/tmp/d"));
    setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(SaveStore::ResolveDataFolder(), std::filesystem::path("/srv/xdg/drovak"));
    setenv("XDG_DATA_HOME", "relative/path", 1);  // invalid by the XDG rules: ignored
    EXPECT_EQ(SaveStore::ResolveDataFolder(), std::filesystem::path(home) / ".local/share/drovak");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SaveStore::ResolveDataFolder(), std::filesystem::path(home) / ".local/share/drovak");
    // If the variable was not set at first, the unsetenv above has already restored that state.
    // The checks are EXPECT and not ASSERT, so a failed one does not skip this line.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST(PreferencesTest, ValuesReachDiskOnlyOnFlush) {
    IoTestFolder folder;
    {
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetInt("FirstLaunch"), 0);
        EXPECT_FALSE(prefs.HasKey("FirstLaunch"));
        prefs.SetInt("FirstLaunch", 1);
        prefs.SetInt("HasRating", 1);
        // A second object reads the file, not the first one's memory, so before the flush it gets
        // the default of -1.
        EXPECT_EQ(Preferences(folder.Path()).GetInt("FirstLaunch", -1), -1);
        EXPECT_TRUE(prefs.Flush());
        prefs.DeleteKey("HasRating");  // not flushed: the file keeps it
    }
    Preferences again(folder.Path());
    // Leaving the block destroyed prefs without a flush, and HasRating is still 1: destruction
    // does not write pending changes.
    EXPECT_EQ(again.GetInt("FirstLaunch"), 1);
    EXPECT_EQ(again.GetInt("HasRating"), 1);

    folder.Write("Preferences.json", "{\"Preferences\": {\"FirstLaunch\": \"yes\", \"HasRating\": 1}}");
    testing::internal::CaptureStderr();
    Preferences partly(folder.Path());
    testing::internal::GetCapturedStderr();
    // Damage is judged value by value: the text under FirstLaunch is dropped, while HasRating
    // beside it is kept.
    EXPECT_FALSE(partly.HasKey("FirstLaunch"));
    EXPECT_EQ(partly.GetInt("HasRating"), 1);

    folder.Write("Preferences.json", "{not json");
    testing::internal::CaptureStderr();
    // The file is read in the constructor, so the message appears here. Text that cannot be parsed
    // leaves the object empty but usable.
    Preferences damaged(folder.Path());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Preferences is damaged"), std::string::npos);
    EXPECT_FALSE(damaged.HasKey("HasRating"));
}

}  // namespace
