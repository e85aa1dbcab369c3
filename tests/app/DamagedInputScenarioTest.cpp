// Damaged input in the real game, headless: level files, the game screen's template and saved records
// as a hostile world leaves them. The game never locks the player out: a damaged level gives a short
// message and the nearest playable level, a damaged record is kept aside with a log line and starts
// from its defaults, a value out of range is clamped, and only a game screen that cannot be made ends
// the run, with a message and a non-zero exit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "puzzle/level/SafetyUtils.h"

namespace {

namespace fs = std::filesystem;
using Tarnwick::Utility::SafetyUtils;

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A level file holding plain as its JSON, enciphered with the game's key (or another one).
std::string Enciphered(const std::string& plain, const std::string& key = SafetyUtils::SecretKey()) {
    return SafetyUtils::Encrypt(plain, key);
}

class DamagedInput : public ::testing::Test {
  public:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("drovak-damaged-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static fs::path Bin() {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin");
    }
    fs::path Data() const { return dir_ / "data"; }
    fs::path Package() const { return dir_ / "package"; }

    // The shipped package, its files linked (or copied) so a case may replace one without touching it.
    void MakePackage() const {
        const fs::path from = Bin() / "DefaultPackage";
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path to = Package() / fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to);
                continue;
            }
            std::error_code ec;
            fs::create_hard_link(entry.path(), to, ec);
            if (ec) fs::copy_file(entry.path(), to);
        }
    }
    // Replaces a package file by new content (a fresh file, so the shipped one is untouched).
    void Replace(const std::string& file, const std::string& text) const {
        fs::remove(Package() / file);
        WriteFile(Package() / file, text);
    }
    void EditManifest(const std::function<void(nlohmann::json& assets)>& change) const {
        auto manifest = nlohmann::json::parse(Read(Package() / "manifest.json"));
        change(manifest["assets"]);
        fs::remove(Package() / "manifest.json");
        WriteFile(Package() / "manifest.json", manifest.dump());
    }
    void SaveRecord(const std::string& record, const nlohmann::json& value) const {
        WriteFile(Data() / (record + ".json"), nlohmann::json{{record, value}}.dump());
    }

    RunResult Play(const std::string& script, bool ownPackage) const {
        WriteFile(dir_ / "script.txt", script);
        const std::string command =
            "'" + (Bin() / "drovak").string() + "' --headless --seed 3 --now 2026-03-14T09:30 --data-dir '" +
            Data().string() + "'" + (ownPackage ? " --assets '" + Package().string() + "'" : "") +
            " --script '" + (dir_ / "script.txt").string() + "' >'" + (dir_ / "out.txt").string() + "' 2>'" +
            (dir_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir_ / "out.txt"), Read(dir_ / "err.txt")};
    }
    static std::string LastLine(const std::string& out, const std::string& prefix) {
        std::string found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) found = line.substr(prefix.size());
        return found;
    }
    nlohmann::json Saved(const std::string& record) const {
        return nlohmann::json::parse(Read(Data() / (record + ".json")))[record];
    }
    int SetAside(const std::string& record) const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(Data()))
            n += entry.path().filename().string().rfind(record + ".json.damaged-", 0) == 0;
        return n;
    }

    fs::path dir_;
};

// Level 7's file as a damaged package leaves it; the player saved on level 7 starts on level 6, with a
// message, and every start after that does the same (the damaged level is never played or won).
TEST_F(DamagedInput, ADamagedLevelFileStartsTheNearestPlayableLevelWithAMessage) {
    const std::string level = R"({"ids": [0,0,0,1, 0,1,1,1], "minSteps": 1, "hintPath": [2, 1]})";
    struct Case {
        const char* what;
        std::function<void(DamagedInput&)> damage;
        const char* logged;
    };
    const std::string file = "Levels/Level_7.txt";
    const Case cases[] = {
        {"garbled", [&](DamagedInput& t) { t.Replace(file, "9f8a7b6c5d4e3f2a1b0c9d8e7f6a5b4c"); },
         "cannot be read"},
        {"not Base64", [&](DamagedInput& t) { t.Replace(file, "@@ not base64 at all @@"); },
         "cannot be read"},
        {"another key", [&](DamagedInput& t) { t.Replace(file, Enciphered(level, "Qwertyui")); },
         "cannot be read"},
        {"empty", [&](DamagedInput& t) { t.Replace(file, ""); }, "cannot be read"},
        {"a byte-order mark only", [&](DamagedInput& t) { t.Replace(file, "\xEF\xBB\xBF"); },
         "cannot be read"},
        {"a JSON array", [&](DamagedInput& t) { t.Replace(file, Enciphered("[1, 2, 3]")); }, "not an object"},
        {"no ids", [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"minSteps": 3})")); },
         "has no \"ids\""},
        {"ids as text", [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": "0,1,1,1"})")); },
         "\"ids\" is not an array"},
        {"ids as floats", [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": [0.5, 1, 1, 1]})")); },
         "non-integer"},
        {"an id out of range",
         [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": [0,0,40,40, 0,0,40,40]})")); },
         "holds colour 40"},
        {"a negative id", [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": [0,0,-1,-1]})")); },
         "negative colour id"},
        {"empty ids", [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": []})")); }, "no bottles"},
        {"a colour of three units",
         [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": [0,0,0,1, 0,0,1,1]})")); },
         "has 3 units"},
        {"fifteen bottles",
         [&](DamagedInput& t) {
             std::string ids = "0,0,0,1, 0,1,1,1";
             for (int b = 2; b < 15; ++b) ids += ", 0,0,0,0";
             t.Replace(file, Enciphered(R"({"ids": [)" + ids + "]}"));
         },
         "15 bottles"},
        {"sorted already",
         [&](DamagedInput& t) { t.Replace(file, Enciphered(R"({"ids": [1,1,1,1, 0,0,0,0]})")); },
         "sorted already"},
        {"a missing file",
         [&](DamagedInput& t) {
             fs::remove(t.Package() / file);
             t.EditManifest([](nlohmann::json& assets) { assets.erase("Levels_Level_7"); });
         },
         "Levels_Level_7 is missing"},
        {"a folder",
         [&](DamagedInput& t) { fs::remove(t.Package() / file), fs::create_directory(t.Package() / file); },
         "Levels_Level_7 is missing"},
        {"a manifest entry to no file", [&](DamagedInput& t) { fs::remove(t.Package() / file); },
         "Levels_Level_7 is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MakePackage();
        c.damage(*this);
        SaveRecord("UserData", {{"level", 7}});
        const RunResult run =
            Play("wait 30 frames\nstate\nboard\ndump " + (dir_ / "dump.json").string() + "\n", true);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("[game] level 7 cannot be played; level 6 is played instead"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(LastLine(run.out, "state: "), "level=6 status=Start moves=0 form=GameUIForm") << run.out;
        EXPECT_FALSE(LastLine(run.out, "board: ").empty()) << run.out;
        EXPECT_NE(Read(dir_ / "dump.json").find("This level couldn't be loaded."), std::string::npos);
        EXPECT_EQ(Saved("UserData")["level"], 6);
    }
}

// In the middle of play a damaged level is not played under another board: the level start stops and
// the player stays on a playable board. The same for a daily challenge whose file is damaged.
TEST_F(DamagedInput, ADamagedLevelOrChallengeMidPlayLeavesThePlayerOnAPlayableBoard) {
    MakePackage();
    Replace("Levels/Level_9.txt", "garbage");
    Replace("Levels/C_Level_40.txt", "garbage");
    SaveRecord("UserData", {{"level", 11}, {"dcUnlocked", true}});
    const RunResult run = Play(
        "wait 30 frames\nlevel 9\nwait 2 frames\nstate\nboard\n"
        "daily 40\nwait 2 frames\nstate\nboard\n",
        true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[game] level 9 cannot be played; level 8 is played instead"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("[game] the daily challenge of day 40 cannot be played; back to level 8"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=8 status=Start moves=0 form=GameUIForm") << run.out;
    EXPECT_FALSE(LastLine(run.out, "board: ").empty()) << run.out;
}

// Without its game screen the game has nothing to show: it says so and ends with an error.
TEST_F(DamagedInput, AGameScreenTemplateThatCannotBeReadEndsTheRunWithAMessage) {
    const struct {
        const char* what;
        std::function<void(DamagedInput&)> damage;
    } cases[] = {
        {"damaged", [](DamagedInput& t) { t.Replace("UI/GameUIForm.json", "{\"children\": ["); }},
        {"too deep", [](DamagedInput& t) { t.Replace("UI/GameUIForm.json", std::string(100000, '[')); }},
        {"missing",
         [](DamagedInput& t) { t.EditManifest([](auto& assets) { assets.erase("UI_GameUIForm"); }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        MakePackage();
        c.damage(*this);
        const RunResult run = Play("wait 600s\n", true);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("[launch] the game screen GameUIForm cannot be shown"), std::string::npos)
            << run.err;
    }
}

// An empty bold font and a broken sound: the game plays on with the installed font and without that
// sound, and says so.
TEST_F(DamagedInput, AnEmptyFontOrABrokenSoundIsLoggedAndTheGamePlaysOn) {
    MakePackage();
    Replace("Fonts/NotoSans-Bold.ttf", "");
    Replace("AudioClips/sfx_victory_1.wav", "RIFF\x04\x00\x00\x00junk");
    const RunResult run = Play("wait 30 frames\nbottle 0\nbottle 1\nwaitpours\nwait 1s\nstate\n", true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LastLine(run.out, "state: "), "level=2 status=Won moves=1 form=EndScreenUIForm") << run.out;
    EXPECT_NE(run.err.find("[text] font NotoSans-Bold.ttf in the package (Fonts_NotoSans-Bold) is empty"),
              std::string::npos)
        << run.err;
    EXPECT_NE(
        run.err.find("AudioClips_sfx_victory_1 (AudioClips/sfx_victory_1.wav): not a readable WAV sound"),
        std::string::npos)
        << run.err;
}

// Damaged records: each is kept aside with a log line and starts from its defaults, the others are
// read as they were, and the next save writes the record again; values out of range are clamped.
TEST_F(DamagedInput, ADamagedRecordIsKeptAsideAndTheGameGoesOnFromItsDefaults) {
    const std::string deep = std::string(150000, '[') + std::string(150000, ']');
    struct Case {
        const char* what;
        const char* record;
        std::function<void(DamagedInput&)> damage;
        const char* logged;
        bool setAside;
    };
    const auto file = [](DamagedInput& t, const char* record) {
        return t.Data() / (std::string(record) + ".json");
    };
    const Case cases[] = {
        {"UserData nested deep", "UserData", [&](DamagedInput& t) { WriteFile(file(t, "UserData"), deep); },
         "[save] UserData is damaged (nested deeper than 64 levels)", true},
        {"Preferences nested deep", "Preferences",
         [&](DamagedInput& t) { WriteFile(file(t, "Preferences"), deep); },
         "[save] Preferences is damaged (nested deeper than 64 levels)", true},
        {"NormalSave nested deep", "NormalSave",
         [&](DamagedInput& t) { WriteFile(file(t, "NormalSave"), deep); },
         "[save] NormalSave is damaged (nested deeper than 64 levels)", true},
        {"RankData nested deep", "RankData", [&](DamagedInput& t) { WriteFile(file(t, "RankData"), deep); },
         "[save] RankData is damaged (nested deeper than 64 levels)", true},
        {"SettingsData nested deep in a field", "SettingsData",
         [&](DamagedInput& t) {
             WriteFile(file(t, "SettingsData"), "{\"SettingsData\": {\"sound\": " + deep + "}}");
         },
         "[save] SettingsData is damaged (nested deeper than 64 levels)", true},
        {"a folder", "UserData",
         [&](DamagedInput& t) { fs::create_directories(file(t, "UserData") / "inside"); },
         "[save] UserData is damaged (a folder)", true},
        {"a pipe", "RankData",
         [&](DamagedInput& t) { ASSERT_EQ(::mkfifo(file(t, "RankData").c_str(), 0644), 0); },
         "[save] RankData is damaged (a pipe)", true},
        {"a link to nothing", "NormalSave",
         [&](DamagedInput& t) { fs::create_symlink(t.dir_ / "nowhere.json", file(t, "NormalSave")); },
         "[save] NormalSave is damaged (a link to nothing)", true},
        {"a level at the top of an int", "UserData",
         [&](DamagedInput& t) {
             t.SaveRecord("UserData", {{"level", 2147483647}, {"coins", -100}, {"giftPercent", -7.5}});
         },
         "[save] UserData \"level\" 2147483647 is out of range; 1000000000 is used", false},
        {"a preference of 2^64-1", "Preferences",
         [&](DamagedInput& t) {
             t.SaveRecord("Preferences", {{"FirstLaunch", 18446744073709551615ull}});
         },
         "[save] preference 'FirstLaunch' 18446744073709551615 is out of range; 2147483647 is used", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.damage(*this);
        const RunResult run = Play("wait 30 frames\nstate\n", false);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
        EXPECT_EQ(SetAside(c.record), c.setAside ? 1 : 0);
        // Saved again as a plain record on the way out.
        EXPECT_TRUE(fs::is_regular_file(file(*this, c.record))) << c.record;
        EXPECT_TRUE(Saved(c.record).is_object()) << c.record;
    }
    // The clamped values, as stored again.
    SaveRecord("UserData", {{"level", 2147483647}, {"coins", -100}, {"giftPercent", -7.5}});
    ASSERT_EQ(Play("wait 30 frames\n", false).exitCode, 0);
    EXPECT_EQ(Saved("UserData")["level"], 1000000000);
    EXPECT_EQ(Saved("UserData")["coins"], 0);
    EXPECT_EQ(Saved("UserData")["giftPercent"], 0.0);
}

// Temporary files of writes that a kill interrupted are cleared at the next start; a live process's
// are left alone.
TEST_F(DamagedInput, TemporaryFilesOfKilledWritesAreClearedAtStart) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string deadTemp = "UserData.json.tmp-" + std::to_string(dead);
    const std::string liveTemp = "RankData.json.tmp-" + std::to_string(::getpid());
    WriteFile(Data() / deadTemp, "{\"UserData\": {\"lev");
    WriteFile(Data() / liveTemp, "{}");
    WriteFile(Data() / "notes.json.tmp-x", "not ours");
    const RunResult run = Play("wait 30 frames\n", false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(Data() / deadTemp));
    EXPECT_TRUE(fs::exists(Data() / liveTemp));
    EXPECT_TRUE(fs::exists(Data() / "notes.json.tmp-x"));
    EXPECT_NE(run.err.find("[save] removed 1 temporary files left by interrupted writes"), std::string::npos)
        << run.err;
}

}  // namespace
