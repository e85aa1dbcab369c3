// The analytics front: every event's name and parameters as they land in the events log, the
// experiments' hooks, the attribution milestones, the developers' echo and the crash-service start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsEcho.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/CrashService.h"
#include "platform/device/Log.h"
#include "platform/device/Toast.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/CloudServiceHandler.h"

namespace {

using Platform::Analytics::AnalyticsEcho;
using Platform::Analytics::AnalyticsService;
using Platform::Analytics::AttributionService;
using Platform::Analytics::CrashService;
using Platform::Analytics::EventParams;
using Tarnwick::Manager::AnalyticsManager;
using Tarnwick::Manager::CloudServiceHandler;

// One record read back from the events log, with its parameters in the order they were written.
struct Line {
    std::string kind, name;
    EventParams params;
};

// A fresh data folder with its own events log, and a front over it.
class AnalyticsFront : public ::testing::Test {
  protected:
    // Each test gets its own folder: the process id separates test programs running side by side,
    // and the counter separates tests within one program. Removing the folder first clears
    // anything an earlier process with the same id left behind.
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("drovak-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        // The order matters: attribution is built on the events service and the front on both, and
        // TearDown releases them the other way round.
        events = std::make_unique<AnalyticsService>(folder / "analytics");
        attribution = std::make_unique<AttributionService>(*events);
        front = std::make_unique<AnalyticsManager>(*events, *attribution, "TESTKEY0000000000000");
        // The echo switch and the toast belong to the whole process, so both are reset here as
        // well as in TearDown.
        AnalyticsEcho::SetEnabled(false);
        Platform::Toast::Instance().Clear();
    }
    void TearDown() override {
        AnalyticsEcho::SetEnabled(false);
        // A test's sink captures that test's local variables, so it must not stay installed for
        // the next one.
        Platform::Log::SetSink({});
        Platform::Toast::Instance().Clear();
        front.reset();
        attribution.reset();
        events.reset();
        // The error_code form reports a failed removal without throwing, so a leftover folder
        // cannot fail a test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Reads the whole log from disk at each call, so it shows what the services have written by
    // that moment, not what they hold in memory. With no file the result is empty.
    std::vector<Line> Lines() const {
        std::vector<Line> out;
        std::ifstream in(folder / "analytics" / "events.jsonl");
        for (std::string text; std::getline(in, text);) {
            // The ordered form keeps the parameters in file order. The plain json type would sort
            // them by key, and the comparisons of order would lose their meaning.
            const auto j = nlohmann::ordered_json::parse(text);
            // A missing field throws here and fails the test, and so does a parameter value that
            // is not a JSON string: numbers such as level 12 have to be logged as "12".
            Line line{j.at("kind").get<std::string>(), j.at("name").get<std::string>(), {}};
            for (const auto& [key, value] : j.at("params").items())
                line.params.emplace_back(key, value.get<std::string>());
            out.push_back(std::move(line));
        }
        return out;
    }

    std::filesystem::path folder;
    std::unique_ptr<AnalyticsService> events;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<AnalyticsManager> front;
};

// One call on the front, with the event name and the exact parameter list it should leave in the
// log.
struct EventCase {
    std::function<void(AnalyticsManager&)> send;
    std::string name;
    EventParams params;
};

TEST_F(AnalyticsFront, EveryEventHasItsNameAndParametersInOrder) {
    using A = AnalyticsManager;
    // Flags are logged as the words True and False, and in the experiment events the experiment's
    // own name is a parameter key, as in HideWater with the value A. A daily win passes "win" as
    // its failure reason too.
    const std::vector<EventCase> cases = {
        {[](A& a) { a.OnLevelStart(12); }, "Level_Start", {{"level_idx", "12"}}},
        {[](A& a) { a.OnLevelEnd(15, 3, 7, 94); },
         "Level_End",
         {{"level_idx", "15"}, {"bottle_id", "3"}, {"background_id", "7"}, {"duration", "94"}}},
        {[](A& a) { a.OnLevelRestart(8, 41); }, "Level_Restart", {{"level_idx", "8"}, {"duration", "41"}}},
        // After winning level 7 the saved level is 8: the caller passes level - 1.
        {[](A& a) { a.OnFreeGift("pass", 6); }, "Free_Gift", {{"result", "pass"}, {"level_idx", "6"}}},
        {[](A& a) { a.OnRewardShow("unlock_challenge"); }, "Reward_Show", {{"where", "unlock_challenge"}}},
        {[](A& a) { a.OnInterShow("daily_end", 0); },
         "Inter_Show",
         {{"where", "daily_end"}, {"level_idx", "0"}}},
        {[](A& a) { a.OnOpenAdShow(); }, "OpenAd_Show", {}},
        {[](A& a) { a.OnPropsUse("undo", 23); }, "Props_Use", {{"which", "undo"}, {"level_idx", "23"}}},
        {[](A& a) { a.OnDailyPropsUse("daily_hint", "3/14"); },
         "Daily_Props_Use",
         {{"which", "daily_hint"}, {"date", "3/14"}}},
        {[](A& a) { a.OnHintClick(true); }, "Hint_Click", {{"success", "True"}}},
        {[](A& a) { a.OnHintClick(false); }, "Hint_Click", {{"success", "False"}}},
        {[](A& a) { a.OnClickSetting(); }, "Click_Setting", {}},
        {[](A& a) { a.OnClickShop(); }, "Click_Shop", {}},
        {[](A& a) { a.OnChangeBottle(4); }, "Change_Bottle", {{"bottle_id", "4"}}},
        {[](A& a) { a.OnBuyBottle(5); }, "Buy_Bottle", {{"bottle_sum", "5"}}},
        {[](A& a) { a.OnChangeBackground(2); }, "Change_Background", {{"background_id", "2"}}},
        {[](A& a) { a.OnBuyBackground(3); }, "Buy_Background", {{"background_sum", "3"}}},
        {[](A& a) { a.OnClickDailyChallenge(31); }, "Click_DailyChallenge", {{"level_idx", "31"}}},
        {[](A& a) { a.OnDailyStart("12/1"); }, "Daily_Start", {{"date", "12/1"}}},
        {[](A& a) { a.OnDailyRestart("12/1"); }, "Daily_Restart", {{"date", "12/1"}}},
        {[](A& a) { a.OnDailyEnd("5/14", "win", "win", 6); },
         "Daily_End",
         {{"date", "5/14"}, {"result", "win"}, {"failure_reason", "win"}, {"wins", "6"}}},
        {[](A& a) { a.OnDailyEnd("5/15", "lose", "time", 6); },
         "Daily_End",
         {{"date", "5/15"}, {"result", "lose"}, {"failure_reason", "time"}, {"wins", "6"}}},
        {[](A& a) { a.OnDailyRevive("No", "5/15"); }, "Daily_Revive", {{"which", "No"}, {"date", "5/15"}}},
        {[](A& a) { a.OnGetDailyTrophy("silver"); }, "Daily_Trophies", {{"which", "silver"}}},
        {[](A& a) { a.OnClickTrophies(); }, "Click_Trophies", {}},
        {[](A& a) { a.OnExpStart("HideWater", "A"); }, "experiment-1", {{"HideWater", "A"}}},
        {[](A& a) { a.OnExperimentHideWaterModeLevelEnd("HideWater", "S", false); },
         "level-end-experiment",
         {{"HideWater", "S"}, {"win", "False"}}},
        {[](A& a) { a.OnInterShowExperiment("NewUI", "A", "restart"); },
         "inter-play-experiment",
         {{"NewUI", "A"}, {"where", "restart"}}},
        {[](A& a) { a.OnExperimentRewardShow("HintHelp", "S", "normal_hint"); },
         "reward-show-experiment",
         {{"HintHelp", "S"}, {"where", "normal_hint"}}},
    };
    // All calls go to the same front before the log is read once, so the check also covers the
    // order of the events.
    for (const auto& c : cases) c.send(*front);

    const auto lines = Lines();
    // Stops the test on a mismatch, since the loop below uses the same index for both lists. An
    // equal count also means that each call wrote exactly one line and that starting the service
    // wrote none.
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i].kind, "event");
        EXPECT_EQ(lines[i].name, cases[i].name);
        EXPECT_EQ(lines[i].params, cases[i].params);
    }
}

TEST_F(AnalyticsFront, ExperimentsHearRewardsInterstitialsAndLevelEndsAfterTheEvent) {
    std::vector<std::string> heard;
    // Set inside the hooks by reading the log from disk, which shows whether the event was written
    // before or after the hook was called.
    size_t linesWhenHeard = 0;
    // The hooks are given in the order level end, interstitial, reward. The first gets a win flag,
    // the other two the place the advert was shown.
    front->SetExperimentHooks({
        [&](bool win) { heard.push_back(win ? "end:true" : "end:false"), linesWhenHeard = Lines().size(); },
        [&](const std::string& where) { heard.push_back("inter:" + where), linesWhenHeard = Lines().size(); },
        [&](const std::string& where) {
            heard.push_back("reward:" + where), linesWhenHeard = Lines().size();
        },
    });
    front->OnRewardShow("daily_revive");
    EXPECT_EQ(linesWhenHeard, 1u);  // the event is in the log before the hook runs
    front->OnInterShow("next_level", 20);
    // A finished level is heard as a win, while restarting a daily challenge is heard as a level
    // end without one.
    front->OnLevelEnd(20, 0, 0, 30);
    front->OnDailyRestart("2/2");
    // None of these reach the experiments.
    front->OnLevelStart(21);
    // A lost daily challenge does not count as a level end for the experiments; the loss is heard
    // through the daily restart above.
    front->OnDailyEnd("2/2", "lose", "move", 0);
    front->OnLevelRestart(21, 3);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"reward:daily_revive", "inter:next_level", "end:true", "end:false"}));
}

TEST_F(AnalyticsFront, OnlyTheSevenMilestoneLevelsSendAttribution) {
    std::vector<int> sent;
    // Runs on past the last milestone, so a rule that sent for all levels above 750 would be
    // caught. A milestone counts on its exact level: 15 sends, 16 does not.
    for (int level = 1; level <= 800; ++level)
        if (front->TrackLevelMilestone(level)) sent.push_back(level);
    EXPECT_EQ(sent, (std::vector<int>{15, 30, 60, 150, 250, 500, 750}));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 7u);
    std::set<std::string> tokens;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].kind, "attribution");
        // Must hold before the first parameter is read on the next line.
        ASSERT_EQ(lines[i].params.size(), 1u);
        const std::string& token = lines[i].params[0].second;
        // Line i belongs to sent[i], because each milestone writes its line as it is tracked, in
        // rising order of level.
        EXPECT_EQ(token, AttributionService::MilestoneToken(sent[i]).value_or(""));
        EXPECT_EQ(token.size(), 6u);
        for (char c : token) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << token;
        // A set drops duplicates, so its final size of 7 shows that no two milestones share a
        // token.
        tokens.insert(token);
    }
    EXPECT_EQ(tokens.size(), 7u) << "one token per milestone";
}

TEST_F(AnalyticsFront, TheEchoLogsAndToastsOnlyWhileOn) {
    std::mutex mutex;
    std::vector<std::string> logged;
    // Console output is off while the sink collects the lines. TearDown resets the sink but not
    // this switch, so the test turns it back on itself.
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::SetSink([&](Platform::Log::Level, const std::string& line) {
        // The lock covers a log call made from another thread while the list is growing.
        std::lock_guard lock(mutex);
        logged.push_back(line);
    });

    // SetUp turned the echo off, so these two calls must reach the events log without a log line
    // or a toast.
    front->OnLevelEnd(15, 3, 7, 94);
    front->OnClickShop();
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(Platform::Toast::Instance().Current().has_value());

    AnalyticsEcho::SetEnabled(true);
    front->OnLevelEnd(15, 3, 7, 94);
    // With parameters the echo is the event name and a colon, then one "key: value" per line, each
    // line ended by a carriage return and a line feed.
    const std::string text =
        "Level_End:\r\nlevel_idx: 15\r\nbottle_id: 3\r\nbackground_id: 7\r\nduration: 94\r\n";
    // Comparing the whole list also rules out extra lines from the front or the echo.
    ASSERT_EQ(logged, std::vector<std::string>{text});
    ASSERT_TRUE(Platform::Toast::Instance().Current().has_value());
    EXPECT_EQ(Platform::Toast::Instance().Current()->text, text);
    front->OnClickShop();
    // An event without parameters is echoed as its bare name, with no colon and no line end.
    EXPECT_EQ(logged.back(), "Click_Shop");
    Platform::Log::SetConsoleEnabled(true);

    // Two events were sent with the echo off and two with it on, and all four are in the log.
    EXPECT_EQ(Lines().size(), 4u) << "the echo never holds an event back from the service";
}

TEST_F(AnalyticsFront, ConstructionStartsTheServiceAndTheConfiguredKeyIsWellFormed) {
    // Nothing has been sent yet: building the front in SetUp is what started the service.
    EXPECT_TRUE(events->Started());
    const std::string key = AnalyticsManager::ConfiguredApiKey();
    ASSERT_EQ(key.size(), 20u);
    // Checks the shape of the key, 20 capital letters or digits, and not its value, so the key can
    // be replaced without changing this test.
    for (char c : key) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << key;
}

TEST_F(AnalyticsFront, CrashServiceStartKeepsTheAppOnlyWhenItsDependenciesAreThere) {
    std::mutex mutex;
    std::vector<std::string> errors;
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::SetSink([&](Platform::Log::Level level, const std::string& line) {
        std::lock_guard lock(mutex);
        // Other levels are dropped, so the count at the end covers errors alone.
        if (level == Platform::Log::Level::Error) errors.push_back(line);
    });
    {
        CrashService service(folder / "crashes", "9.9.9");
        CloudServiceHandler handler(service);
        // The dependency check may finish after the constructor returns, so the result is read
        // once it is done, with 10 seconds as the limit. The handler is declared after the service
        // and is therefore destroyed before it.
        ASSERT_TRUE(handler.WaitChecked(std::chrono::seconds(10)));
        ASSERT_TRUE(handler.app().has_value());
        EXPECT_EQ(handler.app()->buildVersion, "9.9.9");
        EXPECT_EQ(handler.app()->crashFolder, folder / "crashes");
    }
    {
        // A file where the crash folder should go: the service cannot make its folder.
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the file is in place before
        // the service starts. A folder cannot be made beneath a regular file, which makes the
        // failure certain without touching permissions.
        std::ofstream(folder / "blocked") << "x";
        CrashService service(folder / "blocked" / "crashes", "9.9.9");
        CloudServiceHandler handler(service);
        // A failed check still counts as finished: the wait succeeds and the missing app is what
        // tells the two outcomes apart.
        ASSERT_TRUE(handler.WaitChecked(std::chrono::seconds(10)));
        EXPECT_FALSE(handler.app().has_value());
    }
    Platform::Log::SetSink({});
    Platform::Log::SetConsoleEnabled(true);
    // One error for both blocks together, so the healthy start logged none and the blocked one
    // logged its failure once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("UnavailableMissing"), std::string::npos) << errors[0];
}

}  // namespace
