// The experiment assignment by country: which switches each country and group turns on, that the
// assignment is made once and kept, that a player of the earlier experiment keeps it, and which
// analytics go out.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "data/experiment/Exp10100.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/core/Random.h"
#include "game/data/DataTestRig.h"
#include "platform/device/Locale.h"

namespace {

using Tarnwick::Experiment::ExperimentUtils;
using Tarnwick::Experiment::Exps::Exp10100;
using Tarnwick::Experiment::Exps::Exp10200;
using Tarnwick::Manager::DataManager;

// What the experiments send, one line an event.
struct ExperimentEvents : Tarnwick::IAnalytics {
    // One line per event with its words split by single spaces, in call order. The tests compare
    // whole strings, so a level end reads, for instance, "end hint_help A win".
    std::vector<std::string> sent;
    void OnExpStart(const std::string& c, const std::string& g) override {
        sent.push_back("start " + c + " " + g);
    }
    // The name speaks of one experiment, but level ends of the others arrive here too:
    // EventsCarryNamesUntilClosed expects "end hint_help ..." through this method.
    void OnExperimentHideWaterModeLevelEnd(const std::string& c, const std::string& g, bool win) override {
        sent.push_back("end " + c + " " + g + (win ? " win" : " lose"));
    }
    void OnInterShowExperiment(const std::string& c, const std::string& g, const std::string& w) override {
        sent.push_back("inter " + c + " " + g + " " + w);
    }
    void OnExperimentRewardShow(const std::string& c, const std::string& g, const std::string& w) override {
        sent.push_back("reward " + c + " " + g + " " + w);
    }
};

class ExperimentUtilsTest : public DataTests::DataTestRig {
  public:
    // The context is installed after the base set-up and before a test calls Start, so the start
    // event that Init sends already lands in events.
    void SetUp() override {
        DataTestRig::SetUp();
        Tarnwick::GameContext context;
        context.analytics = &events;
        scope.emplace(context);
    }
    // Undoes SetUp in reverse. The country set by Start is not held by the fixture, so it would
    // carry over into the next test unless it were cleared here.
    void TearDown() override {
        scope.reset();
        Platform::Locale::SetOverrides("", "");
        DataTestRig::TearDown();
    }

    // A start of the app on a phone in country.
    DataManager& Start(const std::string& country) {
        // The country has to be set before Init, which chooses the content by it. StartApp comes
        // in between because the tests expect Init's record in the data manager of this same
        // start.
        Platform::Locale::SetOverrides("", country);
        DataManager& data = StartApp();
        ExperimentUtils::Init();
        return data;
    }

    // Declared before sent, which refers into it, and before scope, whose context points at it;
    // members are built in this order and destroyed in reverse.
    ExperimentEvents events;
    std::vector<std::string>& sent = events.sent;
    std::optional<Tarnwick::GameContext::Scope> scope;
};

TEST_F(ExperimentUtilsTest, CountryAndGroupDecideTheSwitches) {
    // country, content, content name, which switch group A turns on (1 hide, 2 new look, 3 hint help)
    const std::vector<std::tuple<std::string, int, std::string>> rows{
        {"ID", 1, "color_hid_Indonesia"}, {"idn", 1, "color_hid_Indonesia"},
        {"BR", 2, "new_ui_Brazil"},       {"BRA", 2, "new_ui_Brazil"},
        {"IN", 3, "hint_help"},           {"ind", 3, "hint_help"},
    };
    for (const auto& [country, content, name] : rows) {
        SCOPED_TRACE(country);
        std::set<int> groups;
        // The group is drawn at random, so one seed can show just one of the two. Twelve fixed
        // seeds reach both and keep the run repeatable.
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Engine::Random::InitState(seed);
            // A stored assignment is kept by later starts, so without this delete the seeds after
            // the first would draw nothing.
            DataManager::DeleteData<Exp10200>();
            DataManager& data = Start(country);
            ASSERT_NE(ExperimentUtils::Exp10200, nullptr);
            const Exp10200& exp = *ExperimentUtils::Exp10200;
            EXPECT_EQ(data.Exp10200, ExperimentUtils::Exp10200);
            EXPECT_EQ(ExperimentUtils::CurrentExp, ExperimentUtils::Exp10200);
            EXPECT_EQ(exp.content, content);
            EXPECT_EQ(exp.ContentName(), name);
            groups.insert(exp.group);
            const bool a = exp.group == 1;
            // At most one of the three switches may be on. For BR in group 1 the new look is true
            // and the other two false; in group 0 all three are false.
            EXPECT_EQ(ExperimentUtils::Exp10100HideWaterMode(), a && content == 1);
            EXPECT_EQ(ExperimentUtils::Exp10100NewUI(), a && content == 2);
            EXPECT_EQ(ExperimentUtils::Exp10200HintNew(), a && content == 3);
            EXPECT_EQ(ExperimentUtils::HidesColours(5), a && content == 1);
            EXPECT_EQ(ExperimentUtils::HidesColours(10), a && content == 1);
            // 0 is checked as well as 4 because it divides by five just like 5 and 10, so a bare
            // remainder test would wrongly accept it.
            EXPECT_FALSE(ExperimentUtils::HidesColours(4));
            EXPECT_FALSE(ExperimentUtils::HidesColours(0));
            EXPECT_TRUE(Logged(std::string(content == 1   ? "ExpHideWaterMode: "
                                           : content == 2 ? "ExpNewUI: "
                                                          : "ExpHintHelp: ") +
                               exp.GroupName()));
            ASSERT_FALSE(sent.empty());
            // The list grows over all seeds and countries, so the newest entry is the one that
            // belongs to this start.
            EXPECT_EQ(sent.back(), "start " + name + " " + exp.GroupName());
        }
        EXPECT_EQ(groups, (std::set<int>{0, 1})) << "both groups are drawn";
    }
}

TEST_F(ExperimentUtilsTest, OtherCountriesGetNoExperimentAndSendNothing) {
    // "IDX" and "b" guard against loose matching: the first begins with the code ID, the second is
    // just the first letter of BR.
    for (const std::string country : {"FR", "", "US", "IDX", "b"}) {
        SCOPED_TRACE(country);
        DataManager::DeleteData<Exp10200>();
        Start(country);
        ASSERT_NE(ExperimentUtils::Exp10200, nullptr);
        EXPECT_EQ(ExperimentUtils::Exp10200->content, 0);
        EXPECT_EQ(ExperimentUtils::Exp10200->group, 0);
        EXPECT_TRUE(DataManager::CheckData<Exp10200>()) << "stored, so the next start does not draw again";
        EXPECT_FALSE(ExperimentUtils::Exp10100HideWaterMode() || ExperimentUtils::Exp10100NewUI() ||
                     ExperimentUtils::Exp10200HintNew() || ExperimentUtils::HidesColours(5));
        EXPECT_TRUE(ExperimentUtils::SkipAnalytics());
        // With content 0 these three calls must be dropped; the check after the loop covers them
        // for every country at once.
        ExperimentUtils::OnLevelEnd(true);
        ExperimentUtils::OnInterShow("level_end");
        ExperimentUtils::OnRewardShow("hint");
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(ExperimentUtilsTest, AssignmentIsStoredOnceAndKept) {
    Engine::Random::InitState(3);
    Start("ID");
    // A copy rather than a reference, so that the later starts are compared with the values of the
    // first one.
    const Exp10200 first = *ExperimentUtils::Exp10200;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(DataManager::ReadData<Exp10200>(), first) << "stored at once";

    // The next start, now on a phone in Brazil and whatever the generator says.
    for (std::uint32_t seed : {4u, 5u, 6u}) {
        Engine::Random::InitState(seed);
        // Emptied so that the log check below can be met by this start alone, not by an earlier
        // round.
        log.clear();
        DataManager& data = Start("BR");
        ASSERT_NE(data.Exp10200, nullptr);
        EXPECT_EQ(*data.Exp10200, first);
        EXPECT_EQ(data.Exp10200, ExperimentUtils::CurrentExp);
        EXPECT_TRUE(Logged("10200的老玩家"));
        // A fresh draw in Brazil could turn the new look on. The kept content is Indonesia's, so
        // it stays off whichever group was drawn.
        EXPECT_FALSE(ExperimentUtils::Exp10100NewUI());
    }
    EXPECT_EQ(sent.size(), 1u) << "no second start event";
}

TEST_F(ExperimentUtilsTest, PlayerOfTheEarlierExperimentKeepsIt) {
    Exp10100 old;
    old.content = 2;
    old.group = 1;
    DataManager::SaveData(old);
    DataManager& data = Start("BR");
    EXPECT_TRUE(Logged("10100的老玩家"));
    // The later experiment is left null rather than given an empty record, and nothing is stored
    // for it, so code reading this pointer must allow for null.
    EXPECT_EQ(ExperimentUtils::Exp10200, nullptr);
    EXPECT_EQ(data.Exp10200, nullptr);
    EXPECT_FALSE(DataManager::CheckData<Exp10200>());
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(ExperimentUtils::Exp10100NewUI());
    EXPECT_FALSE(ExperimentUtils::Exp10200HintNew());
    // Group A of the new look gets "_test" after the filled-in number here, while item 3 of the
    // pipe packages keeps its plain location.
    EXPECT_EQ(ExperimentUtils::ItemLocation("Textures_bg_{0}", 0), "Textures_bg_0_test");
    EXPECT_EQ(ExperimentUtils::ItemLocation("PipePackages_pipepackage_{0}", 3), "PipePackages_pipepackage_3");
    EXPECT_TRUE(ExperimentUtils::ShowsLeaves(0));
    EXPECT_FALSE(ExperimentUtils::ShowsLeaves(2));
    EXPECT_EQ(ExperimentUtils::BronzeRewardType(), 1);

    ExperimentUtils::OnRewardShow("hint");
    // The whole list is compared, so this also shows that the earlier record sent no start event,
    // only this later one.
    EXPECT_EQ(sent, (std::vector<std::string>{"reward new_ui A hint"}));

    // The earlier record alone decides, even when it is in the control group.
    old.group = 0;
    DataManager::SaveData(old);
    // Indonesia would give a new player content 1. The stored content 2 with group 0 wins, so both
    // switches stay off and the location loses its suffix.
    Start("ID");
    EXPECT_FALSE(ExperimentUtils::Exp10100NewUI() || ExperimentUtils::Exp10100HideWaterMode());
    EXPECT_EQ(ExperimentUtils::ItemLocation("Textures_bg_{0}", 0), "Textures_bg_0");
    EXPECT_EQ(ExperimentUtils::BronzeRewardType(), 2);
}

TEST_F(ExperimentUtilsTest, EventsCarryNamesUntilClosed) {
    Engine::Random::InitState(1);
    Start("IN");
    // The group name is read from the draw instead of written out, so the expected lines hold
    // whichever group the seed gives.
    const std::string tail = "hint_help " + ExperimentUtils::Exp10200->GroupName();
    sent.clear();
    ExperimentUtils::OnLevelEnd(true);
    ExperimentUtils::OnLevelEnd(false);
    ExperimentUtils::OnInterShow("level_end");
    ExperimentUtils::OnRewardShow("revive");
    EXPECT_EQ(sent, (std::vector<std::string>{"end " + tail + " win", "end " + tail + " lose",
                                              "inter " + tail + " level_end", "reward " + tail + " revive"}));
    ExperimentUtils::CurrentExp->Close();
    EXPECT_TRUE(ExperimentUtils::SkipAnalytics());
    ExperimentUtils::OnLevelEnd(true);
    // Still the four events from before Close; the level end just reported was dropped.
    EXPECT_EQ(sent.size(), 4u);
    // Without a front in the context the events are simply dropped.
    scope.reset();
    // Reopened so that the closed state no longer stops the event and the call really meets the
    // missing front. Getting through without a crash is the whole check.
    ExperimentUtils::CurrentExp->Closed = false;
    ExperimentUtils::OnInterShow("x");
}

TEST_F(ExperimentUtilsTest, FirstLaunchDrawsAgainOverAKeptRecord) {
    Exp10200 stale;
    stale.content = 2;
    stale.group = 1;
    DataManager::SaveData(stale);  // the preferences are new: the app counts as just installed
    // France draws content 0, so a leftover 2 in memory or in storage would show that the old
    // record had been kept.
    Start("FR");
    EXPECT_TRUE(Logged("10200的新玩家"));
    EXPECT_EQ(ExperimentUtils::Exp10200->content, 0);
    EXPECT_EQ(DataManager::ReadData<Exp10200>().content, 0);
}

TEST_F(ExperimentUtilsTest, StoredIndexOutsideTheListsMeansNoExperiment) {
    // Uses up the first launch. Otherwise the loop's first start would draw afresh over the stored
    // record, as in the test above, and never judge its indexes.
    Start("FR");  // installed before
    // Content 9 and -1 lie outside 0 to 3. The other two pairs have a valid content but a group
    // that is neither 0 nor 1, which must void the record just the same.
    for (const auto& [content, group] : std::vector<std::pair<int, int>>{{9, 1}, {-1, 1}, {3, 2}, {1, -4}}) {
        SCOPED_TRACE(std::to_string(content) + " " + std::to_string(group));
        Exp10200 stored;
        stored.content = content;
        stored.group = group;
        DataManager::SaveData(stored);
        log.clear();
        // Indonesia would draw content 1, so the 0 expected below also shows that a bad record is
        // not replaced by a new draw.
        Start("ID");
        EXPECT_TRUE(Logged("is not one of ours"));
        EXPECT_EQ(ExperimentUtils::Exp10200->content, 0);
        EXPECT_TRUE(ExperimentUtils::SkipAnalytics());
        EXPECT_FALSE(ExperimentUtils::Exp10100HideWaterMode() || ExperimentUtils::Exp10200HintNew());
        ExperimentUtils::OnLevelEnd(true);
    }
    // The earlier experiment's record gets the same check: content 1 is valid, but group 7 turns
    // it into content 0.
    Exp10100 old;
    old.content = 1;
    old.group = 7;
    DataManager::SaveData(old);
    Start("ID");
    EXPECT_EQ(ExperimentUtils::Exp10100->content, 0);
    ExperimentUtils::OnInterShow("level_end");
    // Covers the whole test, including the level ends reported in the loop.
    EXPECT_TRUE(sent.empty());
}

}  // namespace
