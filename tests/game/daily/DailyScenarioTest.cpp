// The daily challenge in the real game, headless: from the game screen's daily button to the calendar,
// a past day opened by a watched advert and started at once; the saved record keeps the opened day and
// the moment the calendar was entered.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/common/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;

// A missing file gives a null value. The last parse argument turns exceptions off, so malformed
// text gives a discarded value instead of a throw.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return in.good() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// Returns the first object with exactly this path, or null when there is none. The pointer leads
// into dump, so the dump must outlive it, and each object needs a "path" entry.
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    for (const auto& object : dump["objects"])
        if (object["path"] == path) return &object;
    return nullptr;
}

TEST(DailyScenario, APastDayOpensForAWatchedAdvertAndStarts) {
    if (!fs::exists(GameTests::HeadlessGame::Binary())) GTEST_SKIP() << "the game is not built";
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path data = fs::temp_directory_path() / ("drovak-daily-scenario-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the cleanup on the last line, so a folder left by an earlier
    // run is cleared here.
    fs::remove_all(data);
    fs::create_directories(data);
    // The stream is a temporary, closed at the end of this statement, so the save is complete on
    // disk before the game starts.
    std::ofstream(data / "UserData.json") << R"({"UserData": {"level": 11, "dcUnlocked": true}})";
    const fs::path out = data / "run";
    fs::create_directories(out);
    // Dumps land beside the script, so it runs from a copy in the run's folder.
    fs::copy_file(DROVAK_SOURCE_DIR "/tests/game/daily/scripts/daily_unlock.txt", out / "daily_unlock.txt");
    // The fixed clock makes the 23rd today, and with it the 10th a past day, whatever the real
    // date is.
    const auto run =
        GameTests::HeadlessGame::Run("--headless --seed 3 --now 2026-12-23T15:00 --data-dir " +
                                         data.string() + " --script " + (out / "daily_unlock.txt").string(),
                                     out / "log.txt");
    ASSERT_EQ(run.status, 0) << run.log;

    // The never-played 10th offered the unlock button, not play.
    const auto calendar = ReadJson(out / "calendar.json");
    const std::string page = "UIManager/SafeArea/DailyChallengeCalendarUIForm/PgChallenges/";
    const auto* unlock = Find(calendar, page + "BtnUnlock");
    const auto* start = Find(calendar, page + "BtnStart");
    // Both buttons must be in the dump, since alpha alone tells which one is offered. A failure
    // prints just the first 500 characters of the dump.
    ASSERT_TRUE(unlock && start) << calendar.dump().substr(0, 500);
    EXPECT_EQ((*unlock)["alpha"], 1.0);
    EXPECT_EQ((*start)["alpha"], 0.0);

    // The game screen plays the 10th: its date in the daily header, in English's month/day form.
    const auto gameDump = ReadJson(out / "game.json");
    bool dated = false;
    // Any text on the screen may carry the date, so the check does not depend on the header's
    // path. Objects without text are skipped before the lookup.
    for (const auto& object : gameDump["objects"])
        if (object.contains("text") && object["text"].get<std::string>().find("12/10") != std::string::npos)
            dated = true;
    EXPECT_TRUE(dated) << "no 12/10 on the game screen";

    const auto daily = ReadJson(data / "DailyChallengeData.json")["DailyChallengeData"];
    // A missing save arrives here as null, and the test stops with the game's log instead of going
    // on to the lookups.
    ASSERT_TRUE(daily.is_object()) << run.log;
    EXPECT_EQ(daily["daysData"]["2026-12-10"]["unlocked"], 1);
    // Today's day is stored as unlocked too, though the advert was watched for the 10th.
    EXPECT_EQ(daily["daysData"]["2026-12-23"]["unlocked"], 1);
    EXPECT_GT(daily["lastEnterTime"].get<std::int64_t>(), 0);

    std::ifstream events(data / "analytics" / "events.jsonl");
    std::string line;
    bool unlockReported = false;
    // Each line is searched as plain text, so the order of the event's fields does not matter. If
    // the file is missing the loop never runs and the flag stays false.
    while (std::getline(events, line))
        if (line.find("unlock_challenge") != std::string::npos) unlockReported = true;
    EXPECT_TRUE(unlockReported);
    fs::remove_all(data);
}

// The save is prepared one win short of bronze, and the script's win on the 23rd is the fifth. The
// days need not be consecutive: the trophy follows the month's count of wins.
TEST(DailyScenario, TheFifthWinOfTheMonthPaysTheBronzeTrophy) {
    if (!fs::exists(GameTests::HeadlessGame::Binary())) GTEST_SKIP() << "the game is not built";
    const fs::path data = fs::temp_directory_path() / ("drovak-daily-win-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data / "run");
    std::ofstream(data / "UserData.json") << R"({"UserData": {"level": 11, "dcUnlocked": true, "coins": 10,
                                                "addPipe": 1}})";
    // Four days of December already won, with crowns.
    nlohmann::json daily = {{"bronze", 0}, {"monthsData", {{"202612", {{"Crowns", 4}, {"Wins", 4}}}}}};
    // The zero in the key is fixed, so this form works for days 1 to 9 only.
    for (int d = 1; d <= 4; ++d)
        daily["daysData"]["2026-12-0" + std::to_string(d)] = {{"passed", 1}, {"unlocked", 1}, {"crown", 1}};
    std::ofstream(data / "DailyChallengeData.json") << nlohmann::json{{"DailyChallengeData", daily}}.dump();
    fs::copy_file(DROVAK_SOURCE_DIR "/tests/game/daily/scripts/daily_win.txt",
                  data / "run" / "daily_win.txt");
    const auto run = GameTests::HeadlessGame::Run(
        std::string("--headless --debug-panel --seed 3 --now 2026-12-23T15:00 ") + "--data-dir " +
            data.string() + " --script " + (data / "run" / "daily_win.txt").string(),
        data / "run" / "log.txt");
    ASSERT_EQ(run.status, 0) << run.log;

    const auto saved = ReadJson(data / "DailyChallengeData.json")["DailyChallengeData"];
    // The trophy is recorded twice, in the overall bronze count and in the month's own Trophies.
    EXPECT_EQ(saved["bronze"], 1);
    EXPECT_EQ(saved["monthsData"]["202612"]["Wins"], 5);
    EXPECT_EQ(saved["monthsData"]["202612"]["Trophies"], 1);
    EXPECT_EQ(saved["daysData"]["2026-12-23"]["passed"], 1);
    EXPECT_EQ(saved["daysData"]["2026-12-23"]["crown"], 1);
    const auto user = ReadJson(data / "UserData.json")["UserData"];
    // 10 coins at the start plus 25 for the win; the bottles likewise go from 1 to 3 with the two
    // from the bronze trophy.
    EXPECT_EQ(user["coins"], 35);
    EXPECT_EQ(user["addPipe"], 3);
    fs::remove_all(data);
}

}  // namespace
