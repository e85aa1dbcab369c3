/*
 * Checks that the weekly reward pop-up pays the right coins once and then clears what it paid. The
 * first five tests put a reward straight into the data manager, open the form, press a button and
 * compare the balance. The last one builds a ladder, moves the clock past the week's end and lets
 * RankHelper make the reward. The rig's advert flags decide what the double button meets.
 */
#include "RankUiTestRig.h"
#include "meta/rank/ui/RankRewardUIForm.h"

namespace RankUiTests {
namespace {

using Tarnwick::UI::UIForms::RankRewardUIForm;

class RankRewardUIFormTest : public RankUiTestRig {
  protected:
    RankRewardUIForm* Open() {
        RankRewardUIForm* form = Show<RankRewardUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
        EXPECT_NE(form, nullptr);
        Seconds(0.3f);
        return form;
    }
    static int& Coins() { return DataManager::I().UserData.coins; }
};

TEST_F(RankRewardUIFormTest, NextPaysOnceAndClearsTheStoredReward) {
    Coins() = 100;
    DataManager::I().RankData.rankReward = {true, 7, 1500};
    RankRewardUIForm* form = Open();
    EXPECT_EQ(form->txtRank->GetText(), "You finished #7 last week!");
    EXPECT_EQ(form->txtRwd->GetText(), "1500 coins");

    form->btnNext->Press();
    form->btnNext->Press();  // a second tap during the fade-out
    EXPECT_EQ(Coins(), 1600);
    // The whole record read back must equal an empty one, so place and coins have to be cleared
    // too, not canGet alone.
    EXPECT_EQ(DataManager::ReadData<RankData>().rankReward, RankData::RankReward{});
    Seconds(0.3f);
    EXPECT_FALSE(form->GetObject().ActiveSelf());

    // Shown again by a stale request: nothing waits, nothing is paid, and it goes away by itself.
    form = Open();
    EXPECT_EQ(Coins(), 1600);
    Seconds(0.3f);
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    EXPECT_TRUE(rewardShows.empty());
}

TEST_F(RankRewardUIFormTest, ShownTwiceOverItselfPaysOnceAndLeavesNothingOnScreen) {
    Coins() = 0;
    DataManager::I().RankData.rankReward = {true, 3, 2000};
    Open();
    // Two requests share one stored reward, so the single press below must give 2000, not 4000.
    RankRewardUIForm* form = Open();  // start-up and a second request both asked for it
    form->btnNext->Press();
    Seconds(0.8f);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    EXPECT_EQ(dynamic_cast<RankRewardUIForm*>(UIManager::I().CurrentUIForm()), nullptr);
}

TEST_F(RankRewardUIFormTest, DoubleAfterAWatchedAdvertPaysTwice) {
    Coins() = 0;
    DataManager::I().RankData.rankReward = {true, 2, 2500};
    RankRewardUIForm* form = Open();
    form->btnDouble->Press();
    EXPECT_EQ(adsShown, 0);  // waits 0.15 s with taps blocked first
    EXPECT_TRUE(UIManager::I().Blocking());
    Seconds(0.2f);
    EXPECT_EQ(adsShown, 1);
    // The callback of the watched advert pays 2 x 2500.
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(rewardShows, (std::vector<std::string>{"rank_reward"}));
    EXPECT_FALSE(DataManager::ReadData<RankData>().rankReward.canGet);
}

TEST_F(RankRewardUIFormTest, NoAdvertLeavesTheSingleRewardWaiting) {
    Coins() = 0;
    DataManager::I().RankData.rankReward = {true, 2, 2500};
    RankRewardUIForm* form = Open();
    // The rig's hook reads this flag when it is called, so it can change while the form is open.
    adReady = false;
    form->btnDouble->Press();
    Seconds(0.2f);
    EXPECT_EQ(adsShown, 0);
    EXPECT_EQ(UIManager::I().PopMsgHandler()->MsgText->GetText(), "hint_noad");
    EXPECT_TRUE(DataManager::I().RankData.rankReward.canGet);
    // An advert closed early pays nothing; Next still pays the single reward.
    adReady = true;
    // The advert is now shown and counted, but its reward callback never runs. The balance stays 0
    // and the reward must remain for Next.
    adWatched = false;
    form->btnDouble->Press();
    Seconds(0.2f);
    EXPECT_EQ(Coins(), 0);
    form->btnNext->Press();
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(RankRewardUIFormTest, DamagedRewardNeverTakesCoinsAway) {
    Coins() = 300;
    DataManager::I().RankData.rankReward = {true, 1, -5000};
    Open()->btnNext->Press();
    // Adding -5000 would leave -4700. The balance stays at 300, and the bad reward is still used
    // up so that it cannot return.
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(DataManager::I().RankData.rankReward.canGet);
}

TEST_F(RankRewardUIFormTest, ANewWeekTurnsLastWeeksPlaceIntoThePaidReward) {
    // Last week: second place, as the ladder stood when last opened on Sunday evening.
    now = Engine::DateTime(2026, 12, 27, 20, 0);
    // Only 40 lies above the player's 19, which gives second place.
    UseLadder({40.0f, 18.5f, 12.0f, 3.0f}, 19);
    RankHelper::SaveRankData();
    Coins() = 10;

    now = Engine::DateTime(2027, 1, 4, 8, 30);  // a week later still
    RankHelper::CheckNewWeek();
    const auto& reward = RankHelper::RankReward();
    ASSERT_TRUE(reward.canGet);
    EXPECT_EQ(reward.rank, 2);
    EXPECT_EQ(reward.coin, 2500);
    // The new week replaces the four opponents with a full ladder.
    EXPECT_EQ(DataManager::I().RankData.npcs.size(), 999u);

    Open()->btnNext->Press();
    EXPECT_EQ(Coins(), 2510);
    EXPECT_FALSE(DataManager::ReadData<RankData>().rankReward.canGet);
}

}  // namespace
}  // namespace RankUiTests
