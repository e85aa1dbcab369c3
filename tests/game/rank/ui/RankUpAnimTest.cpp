#include "RankUiTestRig.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/rank/ui/RankRewardUIForm.h"
#include "meta/rank/ui/RankUpAnim.h"
#include "meta/rank/ui/RankUpAnimUIForm.h"
#include "meta/rank/ui/RankUpItem.h"
#include "meta/rank/ui/Top3RankItem.h"

namespace RankUiTests {
namespace {

using Tarnwick::UI::UIForms::RankRewardUIForm;
using Tarnwick::UI::UIForms::RankUpAnim;
using Tarnwick::UI::UIForms::RankUpAnimUIForm;
using Tarnwick::UI::UIForms::RankUpItem;

TEST(RankUpAnimTiming, ClimbLengthAndRowsShown) {
    EXPECT_FLOAT_EQ(RankUpAnim::ClimbDuration(4), 1.3f);
    EXPECT_FLOAT_EQ(RankUpAnim::ClimbDuration(1), 1.075f);
    EXPECT_FLOAT_EQ(RankUpAnim::ClimbDuration(20), 2.5f);
    EXPECT_FLOAT_EQ(RankUpAnim::ClimbDuration(300), 2.5f);
    EXPECT_EQ(RankUpAnimUIForm::RowsFor(1080, 1920), 4);  // exactly 9:16 counts as wide
    EXPECT_EQ(RankUpAnimUIForm::RowsFor(1200, 1920), 4);
    EXPECT_EQ(RankUpAnimUIForm::RowsFor(1080, 2340), 5);
    EXPECT_EQ(RankUpAnimUIForm::RowsFor(0, 0), 5);
}

class RankUpAnimTest : public RankUiTestRig {
  protected:
    // A win that takes the player from place 31 to 27: 26 opponents far ahead, four on exactly 10
    // points (passed by the tenth win, since ties rank below the player), the rest on 5.
    void UseClimbFrom31To27() {
        std::vector<float> scores;
        for (int i = 0; i < 26; ++i) scores.push_back(60.0f - static_cast<float>(i));
        for (int i = 0; i < 4; ++i) scores.push_back(10.5f);
        for (int i = 30; i < 999; ++i) scores.push_back(5.0f);
        UseLadder(scores, 10);
    }
    RankUpAnimUIForm* Open() {
        form = Show<RankUpAnimUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea);
        EXPECT_NE(form, nullptr);
        return form;
    }
    RankUpAnim& Anim() { return *form->rankUpAnim; }
    // The places shown by the live rows of the column, top to bottom; the gap shows as "gap".
    std::vector<std::string> Column() {
        std::vector<std::string> out;
        for (Engine::Object* child : Anim().content->GetObject().Children()) {
            if (child->IsDestroying()) continue;
            if (child == &Anim().placeHolder->GetObject())
                out.push_back("gap");
            else
                out.push_back((child == &Anim().playerItem->GetObject() ? "P" : "") +
                              std::to_string(child->GetComponent<RankUpItem>()->rank));
        }
        return out;
    }
    RankUpAnimUIForm* form = nullptr;
};

TEST_F(RankUpAnimTest, WindowAndStartOfAClimbFrom31To27) {
    UseClimbFrom31To27();
    Open();
    RankUpAnim& a = Anim();
    EXPECT_EQ(a.rankFromIndex, 30);
    EXPECT_EQ(a.rankToIndex, 26);
    EXPECT_EQ(a.npcToIndex, 21);
    EXPECT_EQ(a.npcFromIndex, 34);
    EXPECT_EQ(a.npcCount, 14);
    EXPECT_EQ(a.fromIndex, 9);
    EXPECT_EQ(a.toIndex, 5);
    EXPECT_EQ(Column(), (std::vector<std::string>{"22", "23", "24", "25", "26", "gap", "27", "28", "29", "30",
                                                  "P31", "32", "33", "34", "35", "36"}));
    EXPECT_EQ(a.playerItem->score, 9);
    // The player's row is the third one in view.
    EXPECT_FLOAT_EQ(a.content->AnchoredPosition().y, 122.0f * 7);
    EXPECT_FLOAT_EQ(a.placeHolder->Size().y, 0.0f);
    EXPECT_FALSE(form->txtAutoSkip->GetObject().ActiveSelf());
}

TEST_F(RankUpAnimTest, ClimbEndsOnTheNewPlaceThenCountsDownAndContinuesOnce) {
    UseClimbFrom31To27();
    Open();
    Seconds(0.2f + 0.2f + 0.6f);  // fade-in, start delay, most of the scroll
    RankUpAnim& a = Anim();
    ASSERT_NE(a.playerCopy, nullptr);
    EXPECT_GT(a.playerCopy->GetObject().Rect().LocalScale().x, 1.0f);
    EXPECT_FALSE(form->txtAutoSkip->GetObject().ActiveSelf());

    Seconds(1.3f + 0.5f);
    EXPECT_EQ(Column(), (std::vector<std::string>{"22", "23", "24", "25", "26", "gap", "28", "29", "30", "31",
                                                  "P31", "32", "33", "34", "35", "36"}));
    EXPECT_EQ(a.playerCopy->rank, 27);
    EXPECT_EQ(a.playerCopy->score, 10);
    EXPECT_FLOAT_EQ(a.placeHolder->Size().y, 122.0f);
    EXPECT_FLOAT_EQ(a.playerItem->GetObject().Rect().Size().y, 0.0f);
    EXPECT_FLOAT_EQ(a.playerItem->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(a.content->AnchoredPosition().y, 122.0f * 3);
    // The gap sits where the copy landed: the third row in view.
    EXPECT_FLOAT_EQ(a.placeHolder->AnchoredPosition().y - a.content->AnchoredPosition().y * -1.0f,
                    -122.0f * 5 + 122.0f * 3);
    EXPECT_FLOAT_EQ(a.playerCopy->GetObject().Rect().AnchoredPosition().y, -122.0f * 2 - 61.0f);

    ASSERT_TRUE(form->txtAutoSkip->GetObject().ActiveSelf());
    EXPECT_EQ(form->txtAutoSkip->GetText(), "Next level in 5");
    Seconds(0.5f);  // 1.1 s into the countdown
    EXPECT_EQ(form->txtAutoSkip->GetText(), "Next level in 4");
    EXPECT_EQ(levelsStarted, 0);
    Seconds(4.0f);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_EQ(interstitials, 1);
    // A late tap on Next while the screen fades away starts nothing more.
    form->btnNext->Press();
    Seconds(0.5f);
    EXPECT_EQ(levelsStarted, 1);
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    // Hidden: every row made for the showing is gone and the gap is closed.
    EXPECT_EQ(Anim().content->GetObject().Children().size(), 1u);
    EXPECT_FLOAT_EQ(Anim().placeHolder->Size().y, 0.0f);
}

TEST_F(RankUpAnimTest, NoNewPlaceMeansNoClimbAndNoCountdown) {
    UseLadder({20, 15, 12, 9.5f, 9, 3}, 5);  // 5 wins: still behind the 9s
    Open();
    Seconds(10.0f);
    EXPECT_EQ(Anim().rankFromIndex, Anim().rankToIndex);
    EXPECT_EQ(Anim().playerCopy, nullptr);
    EXPECT_EQ(Anim().playerItem->rank, 6);
    EXPECT_EQ(Anim().playerItem->score, 5);
    EXPECT_FALSE(form->txtAutoSkip->GetObject().ActiveSelf());
    EXPECT_EQ(levelsStarted, 0);
    form->btnNext->Press();
    EXPECT_EQ(levelsStarted, 1);
    // It leaves over 0.3 s, longer than its 0.2 s fade-in, with the back key held meanwhile.
    Seconds(0.25f);
    EXPECT_TRUE(form->GetObject().ActiveSelf());
    EXPECT_FALSE(UIManager::I().BackHandler()->CanBack);
    Seconds(0.1f);
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    EXPECT_TRUE(UIManager::I().BackHandler()->CanBack);
}

TEST_F(RankUpAnimTest, BackKeyContinuesLikeNextInsteadOfStrandingTheWonBoard) {
    UseLadder({20, 15, 12, 9.5f, 9, 3}, 5);
    Open();
    Seconds(1.0f);
    UIManager::I().BackHandler()->Act(*form);
    EXPECT_EQ(levelsStarted, 1);
    Seconds(0.5f);
    EXPECT_FALSE(form->GetObject().ActiveSelf());
}

TEST_F(RankUpAnimTest, ClimbToTheTopRedrawsThePodiumAndTagsPrizes) {
    UseLadder({12.0f, 11.0f, 9.0f, 8.0f}, 12);  // the twelfth win passes the leader's 12
    Open();
    RankUpAnim& a = Anim();
    EXPECT_EQ(a.rankFromIndex, 1);
    EXPECT_EQ(a.rankToIndex, 0);
    EXPECT_EQ(TextOf(a.top3[1]->GetObject().Find("Name")), "You");
    Seconds(0.2f + 0.2f + 1.075f + 0.6f);
    EXPECT_EQ(TextOf(a.top3[0]->GetObject().Find("Name")), "You");
    EXPECT_EQ(TextOf(a.top3[1]->GetObject().Find("Name")), "Npc0");
    EXPECT_EQ(a.playerCopy->rank, 1);
    EXPECT_TRUE(a.playerCopy->objRwd->ActiveSelf());
    EXPECT_EQ(a.playerCopy->txtRwd->GetText(), "3000");
    EXPECT_EQ(a.npcItems[0]->rank, 2);
    EXPECT_EQ(a.npcItems[0]->txtRwd->GetText(), "2500");
    EXPECT_FALSE(a.npcItems[3]->objRwd->ActiveSelf());  // fifth place: no prize tag
}

TEST_F(RankUpAnimTest, ContinueOffersTheWaitingRewardElseTheSkinGuide) {
    UseLadder({20, 15, 12, 9.5f, 9, 3}, 5);
    DataManager::I().RankData.rankReward = {true, 2, 2500};
    guideWanted = true;
    Open();
    Seconds(0.3f);
    form->btnNext->Press();
    Seconds(0.3f);
    EXPECT_NE(dynamic_cast<RankRewardUIForm*>(UIManager::I().CurrentUIForm()), nullptr);

    UIManager::I().CloseCurrentForm();
    DataManager::I().RankData.rankReward = {};
    Open();
    Seconds(0.3f);
    form->btnNext->Press();
    EXPECT_EQ(levelsStarted, 2);
    // No template for the guide in this package: the manager says so, nothing breaks.
    EXPECT_GE(Logged("SkinGuideUIForm"), 1);
}

}  // namespace
}  // namespace RankUiTests
