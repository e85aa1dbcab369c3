// The player's journey through the real game, headless: the first win and its end screen, every prop
// and the rewarded adverts that refill them, the pacing of interstitials and app-open adverts, a skin
// bought in the shop and worn on the board, a new week's ladder reward doubled by an advert, the
// hidden-colour experiment in Indonesia and a level left with an extra bottle. The scripts live in
// tests/fixtures/journey; the reward pop-up's plain collect and a killed game's board have their
// scenarios in tests/app/ScenarioTest.cpp and tests/game/rank/ui.
#include <cstdint>
#include <string>

#include "app/journey/JourneyRun.h"

namespace JourneyTests {
namespace {

const std::string kEnd = "UIManager/FullScreenArea/EndScreenUIForm/Safe/";

// Width and height of a PNG of the built asset package, from its header.
std::pair<int, int> PngSize(const fs::path& file) {
    const std::string bytes = JourneyRun::Read(file);
    if (bytes.size() < 24) return {0, 0};
    const auto at = [&](std::size_t i) {
        return static_cast<int>(static_cast<std::uint8_t>(bytes[i])) << 24 |
               static_cast<int>(static_cast<std::uint8_t>(bytes[i + 1])) << 16 |
               static_cast<int>(static_cast<std::uint8_t>(bytes[i + 2])) << 8 |
               static_cast<int>(static_cast<std::uint8_t>(bytes[i + 3]));
    };
    return {at(16), at(20)};
}

// Per bottle, '#' for each unit height whose hidden-colour cover shows, bottom unit first.
std::string Covers(const nlohmann::json& dump, int bottles) {
    std::string covers;
    for (int pipe = 0; pipe < bottles; ++pipe) {
        if (pipe > 0) covers += ' ';
        for (int unit = 0; unit < 4; ++unit) {
            const auto* mark =
                JourneyRun::Find(dump, "UIManager/SafeArea/GameUIForm/Board/PipeManager/Pipe" +
                                           std::to_string(pipe) + "/Mask/Marks/Mark" + std::to_string(unit));
            covers += mark && (*mark)["alpha"].get<double>() > 0.5 ? '#' : '.';
        }
    }
    return covers;
}

using Journey = JourneyRun;

TEST_F(Journey, ANewPlayersFirstWinPaysCountsFillsTheGiftAndClimbsToLevelTwo) {
    const RunResult run = Play("first_win.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = Lines(run.out, "state: ");
    ASSERT_EQ(states.size(), 4u) << run.out;
    EXPECT_EQ(states[0], "level=1 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(states[1], "level=2 status=Won moves=1 form=EndScreenUIForm");
    EXPECT_EQ(states[2], "level=2 status=Won moves=1 form=RankUpAnimUIForm");
    EXPECT_EQ(states[3], "level=2 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(Lines(run.out, "board: ").back(), "1,1,2,2 2,2,1,1 0,0,0,0");

    // The counters start from nothing and end on the coins paid; the gift bar shows the saved step.
    const auto opened = Dump("end_open.json");
    const auto counted = Dump("end_counted.json");
    const auto* barAtOpen = Find(opened, kEnd + "CoinBar/CoinBarText");
    const auto* percentAtOpen = Find(opened, kEnd + "Gift/Bar/TxtPercentage");
    const auto* percent = Find(counted, kEnd + "Gift/Bar/TxtPercentage");
    ASSERT_TRUE(barAtOpen && percentAtOpen && percent);
    EXPECT_EQ((*barAtOpen)["text"], "0");
    EXPECT_EQ((*percentAtOpen)["text"], "0%");
    const auto user = Saved("UserData");
    EXPECT_EQ(user["coins"], 25);
    EXPECT_EQ(user["level"], 2);
    const float gift = user["giftPercent"].get<float>();
    EXPECT_GE(gift, 0.15f);
    EXPECT_LE(gift, 0.2f);
    EXPECT_EQ((*percent)["text"], std::to_string(static_cast<int>(gift * 100)) + "%");
    EXPECT_EQ(Saved("RankData")["player"]["score"], 1) << "the win is a ladder point";

    // The next start of the app goes on from level 2 with the coins kept.
    const RunResult again = Play("restart_on_level_two.txt");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(Lines(again.out, "state: ").front(), "level=2 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(Saved("UserData")["coins"], 25);
}

TEST_F(Journey, AFullGiftOpenedThroughARewardedAdvertGrantsOneReward) {
    Lay("UserData", {{"level", 3}, {"giftPercent", 0.9}});
    const RunResult run = Play("gift_collect.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "state: ").back(), "level=4 status=Start moves=0 form=GameUIForm");
    const auto user = Saved("UserData");
    EXPECT_EQ(user["giftPercent"], 0.0);
    EXPECT_EQ(user["coins"], 25);
    // Exactly one of the gift's three rewards: five undos, two extra bottles or a new skin.
    const int undos = user["undo"].get<int>() - 5;
    const int bottles = user["addPipe"].get<int>() - 2;
    const int skins = static_cast<int>(Saved("ShopData")["unlockedPipeSkins"].size()) - 1;
    EXPECT_EQ((undos == 5) + (bottles == 2) + (skins == 1), 1) << user.dump() << Saved("ShopData").dump();
    EXPECT_EQ(undos * (undos - 5) + bottles * (bottles - 2) + skins * (skins - 1), 0)
        << "nothing else changed";
    const auto gifts = Events("Free_Gift");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["params"]["result"], "claim");
    EXPECT_EQ(gifts[0]["params"]["level_idx"], "3");
}

// Level 7: 2,2,2,3 1,1,1,3 3,2,3,1 and two empty bottles.
TEST_F(Journey, EveryPropOnTheRealBoardAndAnUndoRefilledByAWatchedAdvert) {
    Lay("UserData", {{"level", 7}, {"undo", 0}});
    const RunResult run = Play("props.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto boards = Lines(run.out, "board: ");
    ASSERT_EQ(boards.size(), 6u) << run.out;
    EXPECT_EQ(boards[1], "0,0,0,3 1,1,1,3 3,2,3,1 0,0,0,0 0,2,2,2") << "the hint pours 1 -> 5";
    EXPECT_EQ(boards[2], "0,0,0,3 1,1,1,3 0,3,2,3 0,0,0,1 0,2,2,2") << "the tap pours the bottom unit";
    EXPECT_EQ(boards[3], boards[2] + " 0,0,0,0") << "one extra bottle";
    EXPECT_EQ(boards[4], boards[3]) << "the advert undid nothing by itself";
    EXPECT_EQ(boards[5], "0,0,0,3 1,1,1,3 3,2,3,1 0,0,0,0 0,2,2,2 0,0,0,0") << "the undo took the tap back";

    // A house advert from the package filled the screen.
    const auto advert = Dump("advert.json");
    const auto* title = Find(advert, "AdOverlay/FullScreen/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE((*title)["text"].get<std::string>().empty());

    const auto user = Saved("UserData");
    EXPECT_EQ(user["undo"], 4);
    EXPECT_EQ(user["addPipe"], 1);
    EXPECT_EQ(user["tap"], 1);
    EXPECT_EQ(user["hint"], 4);
    const auto rewards = Events("Reward_Show");
    ASSERT_EQ(rewards.size(), 1u) << "the advert closed early paid nothing";
    EXPECT_EQ(rewards[0]["params"]["where"], "undo");
}

TEST_F(Journey, WithNoAdvertAnEmptyStockSaysSoAndSpendsNothing) {
    Lay("UserData", {{"level", 7}, {"undo", 0}, {"hint", 0}});
    const RunResult run = Play("no_advert.txt", "--ad-sdk never-ready");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "board: ").back(), "0,0,0,3 1,1,1,3 3,2,3,1 0,0,0,0 0,2,2,2");
    EXPECT_EQ(Lines(run.out, "state: ").back(), "level=7 status=Start moves=1 form=GameUIForm");
    EXPECT_EQ(Saved("UserData")["undo"], 0);
    EXPECT_EQ(Saved("UserData")["hint"], 0);
    EXPECT_TRUE(Events("Reward_Show").empty());
}

TEST_F(Journey, AppOpenAdvertsOnReturnKeepClearOfARewardedAdvert) {
    Lay("UserData", {{"level", 7}, {"undo", 0}});
    const RunResult run = Play("app_open.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Events("OpenAd_Show").size(), 2u);
    EXPECT_EQ(Events("Reward_Show").size(), 1u);
}

// The interstitial after a climb: none while the saved level is below 5 (winning level 3), one once it
// is 5 (winning level 4), none within 30 seconds of it (level 5), and one again after (level 6).
TEST_F(Journey, InterstitialsAfterTheClimbKeepToTheLevelRuleAndThePacingWindow) {
    Lay("UserData", {{"level", 3}});
    const RunResult run = Play("interstitials.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = Lines(run.out, "state: ");
    ASSERT_EQ(states.size(), 4u) << run.out;
    EXPECT_EQ(states.back(), "level=7 status=Start moves=0 form=GameUIForm");

    const struct {
        int level;
        bool shown;
    } expected[] = {{3, false}, {4, true}, {5, false}, {6, true}};
    for (const auto& c : expected) {
        const auto dump = Dump("after_" + std::to_string(c.level) + ".json");
        const auto* advert = Find(dump, "AdOverlay/FullScreen");
        const auto* blocker = Find(dump, "UIManager/ADBlocker");
        ASSERT_TRUE(advert && blocker) << c.level;
        EXPECT_EQ((*advert)["active"].get<bool>(), c.shown) << "after level " << c.level;
        EXPECT_EQ((*blocker)["active"].get<bool>(), c.shown) << "after level " << c.level;
    }
    const auto shows = Events("Inter_Show");
    ASSERT_EQ(shows.size(), 2u);
    for (const auto& show : shows) EXPECT_EQ(show["params"]["where"], "game_end");
    EXPECT_EQ(shows[0]["params"]["level_idx"], "5");
    EXPECT_EQ(shows[1]["params"]["level_idx"], "7");
}

TEST_F(Journey, ASkinBoughtInTheShopIsWornOnTheBoard) {
    Lay("UserData", {{"level", 3}, {"coins", 480}});
    const RunResult run = Play("shop_skin.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = Lines(run.out, "state: ");
    ASSERT_EQ(states.size(), 5u) << run.out;
    EXPECT_EQ(states[0], "level=4 status=Start moves=0 form=SkinGuideUIForm");
    EXPECT_EQ(states[1], "level=4 status=Start moves=0 form=ShopUIForm");
    EXPECT_EQ(states[2], "level=4 status=Start moves=0 form=ClaimRewardUIForm");
    EXPECT_EQ(states[3], "level=4 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(states[4], "level=5 status=Start moves=0 form=GameUIForm");

    const auto shop = Saved("ShopData");
    const int skin = shop["currentPipeSkin"].get<int>();
    ASSERT_NE(skin, 0);
    EXPECT_EQ(shop["unlockedPipeSkins"], nlohmann::json::array({0, skin}));
    EXPECT_EQ(Saved("UserData")["coins"], 480 + 25 - 500 + 25);

    // A bottle's back picture is drawn at the skin picture's own size.
    const fs::path package = Program().parent_path() / "DefaultPackage" / "PipePackages";
    const auto size = [&](int id) {
        return PngSize(package / ("pipepackage_" + std::to_string(id)) / "back.png");
    };
    ASSERT_NE(size(0), size(skin)) << "the test needs a skin of another size than the default";
    const std::string back = "UIManager/SafeArea/GameUIForm/Board/PipeManager/Pipe0/PipeBack";
    const struct {
        const char* dump;
        int skin;
    } boards[] = {{"board_before.json", 0}, {"board_after.json", skin}, {"board_next.json", skin}};
    for (const auto& b : boards) {
        const auto dump = Dump(b.dump);
        const auto* image = Find(dump, back);
        ASSERT_NE(image, nullptr) << b.dump;
        const auto want = size(b.skin);
        EXPECT_EQ((*image)["rect"][2].get<double>(), want.first) << b.dump;
        EXPECT_EQ((*image)["rect"][3].get<double>(), want.second) << b.dump;
    }
}

// Seed 7 draws group A for a first start in Indonesia, seed 2 group S.
TEST_F(Journey, HiddenColoursOnLevelFiveOnlyForIndonesiasGroupA) {
    const struct {
        const char* country;
        int seed;
        int content;
        int group;
        const char* level5;
    } cases[] = {
        {"id", 7, 1, 1, "##.. ###. .... ...."},
        {"id", 2, 1, 0, ".... .... .... ...."},
        {"de", 7, 0, 0, ".... .... .... ...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " seed " + std::to_string(c.seed));
        fs::remove_all(dir_ / "data");
        fs::create_directories(dir_ / "data");
        // Consent is not this test's subject: a German phone would otherwise meet the notice first.
        const RunResult run =
            Play("hidden_colours.txt", std::string("--country ") + c.country + " --ad-sdk no-consent", kNow,
                 c.seed);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto exp = Saved("Exp10200");
        EXPECT_EQ(exp["content"], c.content);
        EXPECT_EQ(exp["group"], c.group);
        EXPECT_EQ(Covers(Dump("level5.json"), 4), c.level5);
        EXPECT_EQ(Covers(Dump("level4.json"), 4), ".... .... .... ....");
        const bool hidden = c.level5[0] == '#';
        // The pour 1 -> 3 lays the first bottle's two blue units bare.
        EXPECT_EQ(Covers(Dump("poured.json"), 4), hidden ? ".... ###. .... ...." : c.level5);
        EXPECT_EQ(Lines(run.out, "board: ").back(), "0,0,1,1 2,1,1,2 0,0,2,2 0,0,0,0");
        const auto tap = Dump("tap.json");
        const auto* message = Find(tap, "UIManager/MsgBox/MsgText");
        ASSERT_NE(message, nullptr);
        if (hidden) {
            EXPECT_EQ((*message)["text"], "The tap can't be used on this level.");
        }
        EXPECT_EQ(Events("experiment-1").size(), c.content != 0 ? 1u : 0u);
    }
}

// Saturday the 14th, then Monday the 16th: a new week.
TEST_F(Journey, ANewWeeksLadderRewardAtStartDoubledThroughARewardedAdvert) {
    ASSERT_EQ(Play("first_start.txt").exitCode, 0);
    auto rank = Saved("RankData");
    rank["player"]["score"] = 100000;
    Lay("RankData", rank);
    const RunResult run = Play("rank_reward_double.txt", "", "2026-03-16T08:00");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "state: ").back(), "level=1 status=Start moves=0 form=GameUIForm");
    EXPECT_EQ(Saved("UserData")["coins"], 6000);
    EXPECT_FALSE(Saved("RankData")["rankReward"]["canGet"].get<bool>());
    const auto rewards = Events("Reward_Show");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]["params"]["where"], "rank_reward");
}

// Level 7 left with an extra bottle, a pour into it and the tap armed.
TEST_F(Journey, AnExtraBottleAndItsPourComeBackAfterTheAppIsLeft) {
    Lay("UserData", {{"level", 7}});
    const RunResult left = Play("leave_with_extra_bottle.txt");
    ASSERT_EQ(left.exitCode, 0) << left.err;
    const std::string board = "0,0,0,3 1,1,1,3 3,2,3,1 0,0,0,0 0,0,0,0 0,2,2,2";
    ASSERT_EQ(Lines(left.out, "board: ").back(), board);

    const RunResult back = Play("back_with_extra_bottle.txt");
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const auto boards = Lines(back.out, "board: ");
    ASSERT_EQ(boards.size(), 2u) << back.out;
    EXPECT_EQ(boards[0], board);
    EXPECT_EQ(Lines(back.out, "state: ").front(), "level=7 status=Start moves=1 form=GameUIForm");
    EXPECT_EQ(boards[1], "2,2,2,3 1,1,1,3 3,2,3,1 0,0,0,0 0,0,0,0 0,0,0,0") << "the pour into it undone";
}

// The tap is spent when it is armed; leaving the app with it armed must not cost it (a restart of the
// level gives it back the same way).
TEST_F(Journey, AnArmedTapIsNotLostWhenTheAppIsLeft) {
    Lay("UserData", {{"level", 7}});
    ASSERT_EQ(Play("leave_with_extra_bottle.txt").exitCode, 0);
    EXPECT_EQ(Saved("UserData")["tap"], 2);
}

}  // namespace
}  // namespace JourneyTests
