// The level end screen on the virtual clock: coins paid once at the opening and counted in, the gift
// bar's step and cap, the button groups, Next to the rank climb (or straight on without it), collecting
// through a rewarded advert and the reward it grants, and a damaged template.
#include <algorithm>
#include <set>

#include "EndTestRig.h"
#include "board/end/EndScreenUIForm.h"
#include "board/end/GiftCtrl.h"
#include "engine/text/Text.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/win/WinRecorder.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/LocalizedText.h"
#include "ui/effects/FireworkHandler.h"

namespace EndTest {
namespace {

using Tarnwick::UI::FireworkHandler;
using Tarnwick::UI::UIForms::EndScreenRewardEnum;
using Tarnwick::UI::UIForms::EndScreenUIForm;

class EndScreen : public Rig {
  protected:
    EndScreenUIForm* Open() {
        EndScreenUIForm* form = M().ShowUIForm<EndScreenUIForm>(UIFormTypeEnum::PopUp,
                                                                UIRootEnum::FullScreenArea, play.AsShowing());
        EXPECT_NE(form, nullptr);
        return form;
    }
    // A win as the level controller makes it: paid and stored, then the screen opens.
    EndScreenUIForm* Win() {
        Tarnwick::Flow::WinRecorder::RecordLevelWin(User().level);
        return Open();
    }
    static float ScaleOf(Engine::Component* c) { return c->GetObject().Rect().LocalScale().x; }
    static bool Shown(Engine::CanvasGroup* g) {
        return g->Alpha() == 1.0f && g->Interactable() && g->BlocksRaycasts();
    }
    // Through the advert after a collect tap.
    void Collect(EndScreenUIForm& form) {
        form.OnCollectClicked();
        Seconds(0.2f);
        WatchAd();
    }
};

TEST_F(EndScreen, PaysTheCoinsOnceAtTheOpeningAndCountsThemIn) {
    User().coins = 100;
    EndScreenUIForm* form = Win();
    // Paid before any animation: leaving at once keeps them.
    EXPECT_EQ(User().coins, 125);
    EXPECT_EQ(form->coinBarText->GetText(), "100");
    EXPECT_EQ(form->txtCoins->GetText(), "0");

    Seconds(1.05f);
    ASSERT_EQ(calls.coinsFlown, std::vector<int>{25});
    EXPECT_EQ(calls.coinsTo, &form->coinBarCoin->Rect());
    Seconds(0.3f);
    EXPECT_EQ(form->txtCoins->GetText(), "25");
    EXPECT_EQ(form->coinBarText->GetText(), "100");  // the counter waits for 1.8 s
    Seconds(1.5f);
    EXPECT_EQ(form->coinBarText->GetText(), "125");
    EXPECT_EQ(User().coins, 125);
    EXPECT_EQ(calls.coinsFlown.size(), 1u);
}

TEST_F(EndScreen, LeavingEarlyKeepsTheCoinsAndShowsTheBalance) {
    User().coins = 40;
    EndScreenUIForm* form = Win();
    Seconds(0.5f);
    form->OnNextClicked();
    Seconds(0.5f);
    EXPECT_EQ(User().coins, 65);
    EXPECT_EQ(form->coinBarText->GetText(), "65");
    EXPECT_TRUE(calls.coinsFlown.empty());  // nothing flies from a closed screen
    // The next win pays again, once.
    Win();
    EXPECT_EQ(User().coins, 90);
}

TEST(GiftBar, StepsAndCaps) {
    struct Case {
        float stored;   // giftPercent before the win
        float reached;  // where the last win of this run got it (0 on a fresh start)
        float lo, hi;   // the new value
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.15f, 0.2f},                            // a fresh start draws a step
        {0.5f, 0.6f, 0.65f, 0.7f}, {0.0f, 0.8f, 0.2f, 0.2f},  // at 0.8 or more the step is exactly 0.2
        {0.9f, 0.9f, 1.0f, 1.0f},                             // capped at 1
        {1.0f, 1.0f, 1.0f, 1.0f},                             // a passed full gift stays full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << " reached " << c.reached);
        const float after = Tarnwick::Flow::WinRecorder::GiftAfterWin(c.stored, c.reached);
        EXPECT_GE(after, c.lo - 1e-6f);
        EXPECT_LE(after, c.hi + 1e-6f);
    }
}

TEST_F(EndScreen, NotFullShowsNextFromTwoSecondsAndFillsTheBar) {
    User().giftPercent = 0.3f;
    EndScreenUIForm* form = Win();
    const float reached = User().giftPercent;
    ASSERT_LT(reached, 1.0f);
    EXPECT_TRUE(Shown(form->cgCase1));
    EXPECT_FALSE(Shown(form->cgCase2));
    EXPECT_EQ(ScaleOf(form->cgCase1), 0.0f);
    EXPECT_FLOAT_EQ(form->giftCtrl->img->FillAmount(), 0.3f);
    Seconds(2.55f);
    EXPECT_FLOAT_EQ(ScaleOf(form->cgCase1), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(form->giftCtrl->img->FillAmount(), reached);
    EXPECT_EQ(form->txtPercentage->GetText(), EndScreenUIForm::PercentText(reached));
    EXPECT_EQ(form->cgGiftClose->Alpha(), 1.0f);
    EXPECT_FALSE(form->giftOpen->GetObject().ActiveSelf());
    EXPECT_TRUE(form->collectPopTween.IsActive());  // the pulse starts when the timeline ends
}

TEST_F(EndScreen, ANearlyFullBarFillsAndOpensOnWhatCollectWillGive) {
    User().giftPercent = 0.9f;
    EndScreenUIForm* form = Win();
    EXPECT_FLOAT_EQ(User().giftPercent, 1.0f);
    EXPECT_TRUE(form->giftFull);
    EXPECT_TRUE(Shown(form->cgCase2));
    EXPECT_FALSE(Shown(form->cgCase1));
    Seconds(2.95f);
    EXPECT_EQ(ScaleOf(form->cgCase2), 0.0f);
    EXPECT_EQ(form->cgGiftClose->Alpha(), 1.0f);
    Seconds(0.1f);
    EXPECT_EQ(form->cgGiftClose->Alpha(), 0.0f);
    EXPECT_TRUE(form->giftOpen->GetObject().ActiveSelf());
    EXPECT_EQ(form->txtPercentage->GetText(), "100%");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(form->cgCase2), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->txtPercentage), 1.0f);  // "100%" stays on the bar
    EXPECT_TRUE(form->collectPopTween.IsActive());

    // The open box shows the reward before the advert, and the claim pays exactly that one.
    const EndScreenRewardEnum shown = form->giftReward;
    ASSERT_NE(shown, EndScreenRewardEnum::NoRewards);
    EXPECT_GT(form->cgRewards->Rect().LocalScale().x, 0.4f);
    EXPECT_LT(form->cgRewards->Rect().LocalScale().x, 0.7f);
    for (auto [kind, group] : {std::pair{EndScreenRewardEnum::NewSkin, form->rewardNewPipeSkin},
                               std::pair{EndScreenRewardEnum::UndoX5, form->rewardUndoX5},
                               std::pair{EndScreenRewardEnum::AddPipesX2, form->rewardAddPipeX2}})
        EXPECT_EQ(group->Alpha(), kind == shown ? 1.0f : 0.0f);
    Collect(*form);
    EXPECT_EQ(form->reward, shown);
    EXPECT_EQ(form->giftReward, EndScreenRewardEnum::NoRewards);
}

TEST_F(EndScreen, APassedGiftKeepsItsRewardForTheNextWin) {
    User().giftPercent = 1.0f;
    EndScreenUIForm* form = Win();
    Seconds(3.6f);
    const EndScreenRewardEnum shown = form->giftReward;
    ASSERT_NE(shown, EndScreenRewardEnum::NoRewards);
    form->OnNextClicked();
    Seconds(0.5f);
    M().CloseCurrentForm();
    form = Win();
    Seconds(3.6f);
    EXPECT_EQ(form->giftReward, shown);
}

TEST_F(EndScreen, ArabicPutsTheCoinIconsOnTheRightAndFillsTheGiftBarLeftwards) {
    using Tarnwick::Utility::LanguageEnum;
    // Within their pill: the pills grow in from nothing, so world places are all 0 at first.
    const auto x = [](Engine::Object* object) { return object->Rect().AnchoredPosition().x; };
    const auto close = [&] {
        M().CloseCurrentForm();
        Seconds(0.5f);
    };
    EndScreenUIForm* form = Win();
    Engine::Object* coinsIcon = form->txtCoins->GetObject().Parent()->Find("Coin");
    ASSERT_NE(coinsIcon, nullptr);
    EXPECT_LT(x(form->coinBarCoin), x(&form->coinBarText->GetObject()));
    EXPECT_LT(x(coinsIcon), x(&form->txtCoins->GetObject()));
    EXPECT_EQ(form->giftCtrl->img->FillOrigin(), 0);
    close();

    DataManager::I().SettingsData.currentLanguage = static_cast<int>(LanguageEnum::Arabic);
    form = Win();
    EXPECT_GT(x(form->coinBarCoin), x(&form->coinBarText->GetObject()));
    EXPECT_GT(x(coinsIcon), x(&form->txtCoins->GetObject()));
    EXPECT_EQ(form->giftCtrl->img->FillOrigin(), 1);
    close();

    DataManager::I().SettingsData.currentLanguage = static_cast<int>(LanguageEnum::English);
    form = Win();
    EXPECT_LT(x(coinsIcon), x(&form->txtCoins->GetObject()));
    EXPECT_EQ(form->giftCtrl->img->FillOrigin(), 0);
}

TEST_F(EndScreen, PercentTextIsTheWholePercent) {
    EXPECT_EQ(EndScreenUIForm::PercentText(0.0f), "0%");
    EXPECT_EQ(EndScreenUIForm::PercentText(0.29f), "29%");
    EXPECT_EQ(EndScreenUIForm::PercentText(0.199f), "19%");
    EXPECT_EQ(EndScreenUIForm::PercentText(1.0f), "100%");
}

TEST_F(EndScreen, CelebratesUnderItsOwnOrderAndStopsOnNext) {
    EndScreenUIForm* form = Win();
    FireworkHandler* fireworks = M().GetHandler<FireworkHandler>();
    ASSERT_NE(fireworks, nullptr);
    const int order = form->canvas->SortingOrder();
    EXPECT_EQ(fireworks->canvas->SortingOrder(), order - 1);
    EXPECT_EQ(form->darkCanvas->SortingOrder(), order - 2);
    EXPECT_TRUE(fireworks->Playing());
    EXPECT_TRUE(form->haloTween.IsActive());
    Seconds(3.6f);
    form->OnNextClicked();
    EXPECT_FALSE(fireworks->Playing());
    Seconds(0.5f);
    EXPECT_FALSE(form->haloTween.IsActive());
    EXPECT_FALSE(form->collectPopTween.IsActive());

    // Closed some other way, the screen still takes its fireworks with it.
    M().CloseCurrentForm();
    form = Win();
    EXPECT_TRUE(fireworks->Playing());
    M().CloseCurrentForm();
    Seconds(0.3f);
    EXPECT_FALSE(fireworks->Playing());
}

TEST_F(EndScreen, NextOpensTheRankClimbAndReportsAPassedGift) {
    User().level = 11;
    User().giftPercent = 0.0f;
    EndScreenUIForm* form = Win();  // level 11 won, 12 is next
    Seconds(3.0f);
    form->OnNextClicked();
    EXPECT_TRUE(FreeGift().empty());  // nothing passed up
    Seconds(0.5f);
    EXPECT_EQ(Stack(), std::vector<std::string>{"RankUpAnimUIForm"});
    EXPECT_FALSE(form->GetObject().ActiveSelf());
    EXPECT_EQ(calls.nextLevels, 0);

    M().CloseCurrentForm();
    User().giftPercent = 1.0f;
    form = Win();  // level 12 won with the gift full
    Seconds(3.6f);
    form->OnNextClicked();
    form->OnNextClicked();  // a second tap as it fades
    ASSERT_EQ(FreeGift().size(), 1u);
    EXPECT_EQ(FreeGift()[0], std::make_pair(std::string("pass"), 12));
    EXPECT_FLOAT_EQ(User().giftPercent, 1.0f);  // passing keeps it full
}

TEST_F(EndScreen, CollectWithoutAnAdvertSaysSoAndKeepsTheGift) {
    adLoaded = false;
    User().giftPercent = 0.95f;
    EndScreenUIForm* form = Win();
    Seconds(3.6f);
    form->OnCollectClicked();
    EXPECT_TRUE(M().Blocking());  // taps wait out the short pause
    Seconds(0.2f);
    EXPECT_EQ(calls.adsShown, 0);
    EXPECT_EQ(M().PopMsgHandler()->MsgText->GetText(), "hint_noad");
    EXPECT_FLOAT_EQ(User().giftPercent, 1.0f);
    EXPECT_TRUE(Shown(form->cgCase2));
}

TEST_F(EndScreen, ClaimEmptiesTheBarAndGrantsOneReward) {
    User().level = 20;
    User().giftPercent = 1.0f;
    const int undo = User().undo, addPipe = User().addPipe;
    EndScreenUIForm* form = Win();
    Seconds(3.6f);
    Collect(*form);
    EXPECT_FLOAT_EQ(User().giftPercent, 0.0f);
    EXPECT_EQ(FreeGift(), (std::vector<std::pair<std::string, int>>{{"claim", 20}}));
    EXPECT_EQ(RewardShows(), std::vector<std::string>{"free_gift"});
    EXPECT_EQ(form->txtNext->key, "claim");
    EXPECT_TRUE(Shown(form->cgCase1));
    EXPECT_FALSE(Shown(form->cgCase2));
    ASSERT_NE(form->reward, EndScreenRewardEnum::NoRewards);

    const int granted = (User().undo - undo == 5) + (User().addPipe - addPipe == 2) + !calls.unlocked.empty();
    EXPECT_EQ(granted, 1);
    struct Picture {
        EndScreenRewardEnum kind;
        Engine::CanvasGroup* group;
    };
    for (const Picture& p : {Picture{EndScreenRewardEnum::NewSkin, form->rewardNewPipeSkin},
                             Picture{EndScreenRewardEnum::UndoX5, form->rewardUndoX5},
                             Picture{EndScreenRewardEnum::AddPipesX2, form->rewardAddPipeX2}})
        EXPECT_EQ(p.group->Alpha(), p.kind == form->reward ? 1.0f : 0.0f);
    EXPECT_EQ(form->cgRewards->Rect().LocalScale().x, 0.0f);  // it grows once the box has opened
    Seconds(1.4f);
    EXPECT_FLOAT_EQ(form->cgRewards->Rect().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->cgCase1), 1.0f);

    // The same reward arriving twice pays once.
    const auto before = User();
    form->OnGiftAdRewarded();
    EXPECT_EQ(User(), before);
    EXPECT_EQ(FreeGift().size(), 1u);
}

TEST_F(EndScreen, RewardDrawCoversAllThreeAndOnlyRewardsLockedSkins) {
    std::set<EndScreenRewardEnum> seen;
    EndScreenUIForm* form = Open();
    for (int i = 0; i < 200; ++i) form->HandleRewards(), seen.insert(form->reward);
    EXPECT_EQ(seen, (std::set<EndScreenRewardEnum>{EndScreenRewardEnum::NewSkin, EndScreenRewardEnum::UndoX5,
                                                   EndScreenRewardEnum::AddPipesX2}));
    // A skin reward unlocks it, makes it the board's and the current skin, and shows its cover.
    ASSERT_FALSE(calls.unlocked.empty());
    EXPECT_EQ(calls.unlocked.back(), 3);
    EXPECT_EQ(calls.standard.back(), 3);
    EXPECT_EQ(calls.covers.back(), 3);
    EXPECT_EQ(DataManager::I().ShopData.currentPipeSkin, 3);
    EXPECT_FALSE(form->imgRwdNewPipeSkin->Enabled());  // this skin had no cover: no blank card

    lockedSkin = -1;
    calls.unlocked.clear();
    for (int i = 0; i < 200; ++i) {
        form->HandleRewards();
        ASSERT_NE(form->reward, EndScreenRewardEnum::NewSkin);
    }
    EXPECT_TRUE(calls.unlocked.empty());
}

TEST_F(EndScreen, AfterAClaimTheNextWinAddsExactlyAFifth) {
    User().giftPercent = 0.95f;
    EndScreenUIForm* form = Win();
    Seconds(3.6f);
    Collect(*form);
    Seconds(1.5f);
    form->OnNextClicked();
    Seconds(0.5f);
    M().CloseCurrentForm();
    Win();
    EXPECT_FLOAT_EQ(User().giftPercent, 0.2f);
}

// A template that lost every part: the screen still pays, steps the bar and moves on.
class DamagedEndScreen : public EndScreen {
  protected:
    std::vector<std::pair<std::string, std::string>> Templates() const override {
        return {{"UIManager", Source("UIManager")},
                {"EndScreenUIForm", R"({"name": "EndScreenUIForm", "components": {"EndScreenUIForm": {}}})"}};
    }
};

TEST_F(DamagedEndScreen, StillPaysAndGoesStraightOnWithoutTheRankClimb) {
    User().coins = 10;
    EndScreenUIForm* form = Win();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Logged("EndScreenUIForm: the template has no btnNext1"));
    EXPECT_EQ(User().coins, 35);
    EXPECT_GE(User().giftPercent, 0.15f);
    Seconds(4.0f);
    form->OnNextClicked();
    EXPECT_EQ(calls.nextLevels, 1);
    EXPECT_TRUE(Logged("no rank-up screen"));
}

}  // namespace
}  // namespace EndTest
